import QtQuick

// The ad blocker's on/off switch: a 51 x 31 track, teal when on, with its white knob at the
// end; mirrored with the layout. `toggled(on)` reports a tap with the new value; `checked`
// follows the state holder, not the tap.
Item {
    id: toggle

    property bool checked: false
    signal toggled(bool on)

    implicitWidth: 51
    implicitHeight: 31

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: toggle.checked ? "#009796" : "#C7C8D6"

        Rectangle {
            readonly property real end: toggle.width - width - 2
            width: 27
            height: 27
            radius: 13.5
            y: 2
            x: (toggle.checked !== toggle.LayoutMirroring.enabled) ? end : 2
            color: "white"
            border.color: "#1A151D51"
        }
    }

    MouseArea {
        objectName: toggle.objectName + "Touch"
        anchors.fill: parent
        anchors.margins: -8
        onClicked: toggle.toggled(!toggle.checked)
    }
}
