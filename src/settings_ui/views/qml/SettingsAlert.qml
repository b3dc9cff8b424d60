import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// An alert in the look of the phone's system alerts: title, message, and two actions side
// by side, the default one (Cancel, #007AFF) first and the destructive one second. Each
// action calls its handler with the alert's navigator, which closes the alert.
Rectangle {
    id: alert

    property string title
    property string message
    property string cancelText
    property string confirmText
    property color confirmColor: "#FF3B30"
    property int confirmWeight: Font.Normal
    property var cancelAction: null
    property var confirmAction: null

    width: 270
    height: column.height
    radius: 14
    color: "#F2F2F2"

    // Taps on the dialog stay in it (the barrier around it dismisses).
    MouseArea {
        anchors.fill: parent
    }

    Column {
        id: column
        width: parent.width

        Item { width: 1; height: 19 }

        KitText {
            objectName: "settingsAlertTitle"
            x: 16
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: alert.title
            textStyle: TextStyles.getDarkBold(17).withColor("black")
        }

        Item { width: 1; height: 4 }

        KitText {
            x: 16
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: alert.message
            textStyle: TextStyles.getDark(13).withColor("black")
        }

        Item { width: 1; height: 19 }

        Rectangle { width: parent.width; height: 1; color: "#3C3C4336" }

        Row {
            width: parent.width
            height: 44

            MouseArea {
                objectName: "settingsAlertCancel"
                width: parent.width / 2
                height: parent.height
                onClicked: if (alert.cancelAction) alert.cancelAction(Navigation.of(alert))

                KitText {
                    anchors.centerIn: parent
                    text: alert.cancelText
                    textStyle: TextStyles.getDarkBold(17).withColor("#007AFF")
                }
            }

            Rectangle { width: 1; height: parent.height; color: "#3C3C4336" }

            MouseArea {
                objectName: "settingsAlertConfirm"
                width: parent.width / 2 - 1
                height: parent.height
                onClicked: if (alert.confirmAction) alert.confirmAction(Navigation.of(alert))

                KitText {
                    anchors.centerIn: parent
                    text: alert.confirmText
                    textStyle: TextStyles.getDark(17).withColor(alert.confirmColor).withWeight(alert.confirmWeight)
                }
            }
        }
    }
}
