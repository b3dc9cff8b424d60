import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The frame of the review dialogs in the newer theme: a card with corner radius 24, the
// review picture with a white close button at its end (which closes the dialog with
// false), then the dialog's content.
Rectangle {
    id: frame

    default property alias content: column.data

    KitTheme.theme: KitThemes.lightNew(parent ? parent.width : 390)
    width: Math.min(340, (parent ? parent.width : 390) - 48)
    height: header.height + column.height + 16
    radius: 24
    color: "white"
    clip: true

    // Taps on the dialog stay in it (the barrier around it dismisses).
    MouseArea {
        anchors.fill: parent
    }

    Image {
        id: header
        width: parent.width
        height: width / 2
        fillMode: Image.PreserveAspectCrop
        source: "qrc:/assets/images/review3.png"

        MouseArea {
            objectName: "reviewDialogClose"
            anchors { top: parent.top; right: parent.right; margins: 8 }
            width: 40
            height: 40
            onClicked: Navigation.of(frame).pop(false)

            KitIcon {
                anchors.centerIn: parent
                size: 24
                codePoint: 0xE16A
                color: "white"
            }
        }
    }

    Column {
        id: column
        anchors { top: header.bottom; left: parent.left; right: parent.right }
    }
}
