import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// A tall translucent tile-like button (at least 344 x 66, white at 21 %, corner radius 16)
// with 16 points of space above it. `action` is called with the nearest navigator; no
// analytics.
Item {
    id: root

    property var action: null
    default property alias content: holder.data

    implicitWidth: 344
    implicitHeight: 16 + 66

    RoundedClip {
        anchors.fill: parent
        anchors.topMargin: 16
        radius: 16

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Qt.rgba(1, 1, 1, 0.21)

            Rectangle {
                anchors.fill: parent
                radius: 16
                color: "#0D000000"
                visible: touch.pressed
            }
        }

        Item {
            id: holder
            anchors.fill: parent
        }

        MouseArea {
            id: touch
            objectName: "buttonBaseTouch"
            anchors.fill: parent
            enabled: typeof root.action === "function"
            onClicked: root.action(Navigation.of(root))
        }
    }
}
