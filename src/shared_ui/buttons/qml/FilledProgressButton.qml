import QtQuick
import Kestrix.SharedUi

// The shared widget module's filled button (the settings module's buttons), styled by the
// shared theme's filled-button style. `action` is called without arguments. While
// `inProgress` the text gives way to a spinner and presses are ignored.
Item {
    id: root

    property string text
    property bool inProgress: false
    property var action: null
    readonly property var look: ButtonRules.filledLook(root.KitTheme.shared, root.KitTheme.theme)

    implicitWidth: look.width
    implicitHeight: look.height

    Rectangle {
        anchors.fill: parent
        radius: root.look.radius
        color: root.look.background

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Qt.rgba(root.look.foreground.r, root.look.foreground.g, root.look.foreground.b, 0.12)
            visible: touch.pressed
        }
    }

    KitText {
        objectName: "filledButtonText"
        anchors.centerIn: parent
        width: Math.max(230, Math.min(implicitWidth, root.width))
        horizontalAlignment: Text.AlignHCenter
        visible: !root.inProgress
        text: root.text
        textStyle: root.look.textStyle
    }

    ProgressWidget {
        anchors.centerIn: parent
        visible: root.inProgress
        radius: 10
        color: root.look.foreground
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        enabled: typeof root.action === "function" && !root.inProgress
        onClicked: root.action()
    }
}
