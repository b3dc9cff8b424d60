import QtQuick
import Kestrix.SharedUi

// A device group's label: a round dot 6 wide in the group's colour (trusted teal, suspicious
// red) and the label in bold 14 in a deeper shade of it, which keeps a contrast of 4.5:1 on
// the white page. Starts at the leading edge of its width.
Row {
    id: label

    property bool suspicious: false
    property string text: ""
    readonly property color tint: suspicious ? "#FF7E7E" : "#5CD6C0"
    readonly property color textTint: suspicious ? "#C0392B" : "#1F7A6A"

    spacing: 8

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 6
        height: 6
        radius: 3
        color: label.tint
    }

    KitText {
        textStyle: TextStyles.withColor(TextStyles.getDarkBold(14), label.textTint)
        text: label.text
    }
}
