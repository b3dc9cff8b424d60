import QtQuick
import Kestrix.SharedUi

// A device group's label: a round dot 6 wide and the label in bold 14, both in the group's
// colour (trusted teal, suspicious red).
Row {
    id: label

    property bool suspicious: false
    property string text: ""
    readonly property color tint: suspicious ? "#FF7E7E" : "#5CD6C0"

    spacing: 8

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 6
        height: 6
        radius: 3
        color: label.tint
    }

    KitText {
        textStyle: TextStyles.withColor(TextStyles.getDarkBold(14), label.tint)
        text: label.text
    }
}
