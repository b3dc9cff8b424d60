import QtQuick
import Kestrix.SharedUi

// The tile's on/off switch: always shows `checked` (the state holder's armed flag); a tap
// calls `toggled(!checked)` and leaves the knob where it is until the state changes, so a
// refused or failed arming leaves it off.
Item {
    id: control
    objectName: "screenUnlockSwitch"

    property bool checked: false
    signal toggled(bool on)

    implicitWidth: 51
    implicitHeight: 31

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: control.checked ? KitColors.controlBlue : "#C9C9D6"
        Behavior on color { ColorAnimation { duration: 150 } }

        Rectangle {
            width: parent.height - 4
            height: width
            radius: width / 2
            y: 2
            // Mirrored with the layout: "on" is toward the end of the line.
            x: (control.checked !== control.LayoutMirroring.enabled) ? parent.width - width - 2 : 2
            color: "white"
            Behavior on x { NumberAnimation { duration: 150 } }
        }
    }

    MouseArea {
        anchors.fill: parent
        anchors.margins: -6
        onClicked: control.toggled(!control.checked)
    }
}
