import QtQuick
import Kestrix.SharedUi

// An on/off switch: a 51 x 31 track in `onColor` or `offColor` with a 27 px white knob at
// its end, mirrored with the layout ("on" is toward the end of the line). It always shows
// `checked`; a tap only reports `toggled(!checked)`, so the knob moves when the owner's
// state changes and a refused change leaves it where it was. `tapMargin` widens the touch
// area beyond the track; a duration of 0 switches that transition off.
Item {
    id: control

    property bool checked: false
    property color onColor: KitColors.controlBlue
    property color offColor: "#C9C9D6"
    property color knobBorderColor: "transparent"
    property int colorDuration: 0
    property int knobDuration: 0
    property real tapMargin: 0
    signal toggled(bool on)

    implicitWidth: 51
    implicitHeight: 31

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: control.checked ? control.onColor : control.offColor
        Behavior on color {
            enabled: control.colorDuration > 0
            ColorAnimation { duration: control.colorDuration }
        }

        Rectangle {
            width: 27
            height: 27
            radius: 13.5
            y: 2
            x: (control.checked !== control.LayoutMirroring.enabled) ? control.width - width - 2 : 2
            color: "white"
            border.color: control.knobBorderColor
            Behavior on x {
                enabled: control.knobDuration > 0
                NumberAnimation { duration: control.knobDuration }
            }
        }
    }

    MouseArea {
        objectName: control.objectName + "Touch"
        anchors.fill: parent
        anchors.margins: -control.tapMargin
        onClicked: control.toggled(!control.checked)
    }
}
