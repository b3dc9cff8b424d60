import QtQuick
import Kestrix.SharedUi

// A teal outlined pill label with a pulsing teal dot before its text: the dot is solid,
// fades out and in again, and is solid again over each two-second pass.
Rectangle {
    id: label

    property string text: ""
    // The controller's value, running 0 -> 1 -> 0 over two seconds each way.
    property real phase: 0
    // The tween sequence 2 -> 0 -> 2 of the phase, clamped to 0..1 when painted.
    readonly property real dotOpacity: Math.max(0, Math.min(1, phase < 0.5 ? 2 - 4 * phase : 4 * phase - 2))

    color: "transparent"
    border.color: "#5CD6C0"
    border.width: 1
    radius: 30
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 6

    SequentialAnimation on phase {
        loops: Animation.Infinite
        running: label.visible
        NumberAnimation { from: 0; to: 1; duration: 2000 }
        NumberAnimation { from: 1; to: 0; duration: 2000 }
    }

    Row {
        id: row
        anchors.centerIn: parent

        Item { width: 7; height: 1 }

        Rectangle {
            objectName: "pulsingDot"
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: "#5CD6C0"
            opacity: label.dotOpacity
        }

        Item { width: 7; height: 1 }

        Text {
            objectName: "roundedGreenBorderText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: label.text
            color: "#5CD6C0"
            font.pixelSize: 13
            font.family: TextStyles.getLight(13).family
        }

        Item { width: 8; height: 1 }
    }
}
