import QtQuick
import Kestrix.SharedUi

// One answer of the questionnaire: its label, and on page 2 its icon in a round badge. A
// selected card is filled with the theme's primary colour and shows its label in white.
Rectangle {
    id: card

    property string value
    property string label
    property string icon
    property bool selected: false
    signal tapped()

    radius: 12
    color: selected ? KitTheme.theme.colorScheme.primary : "#F2F2FB"

    Column {
        anchors.centerIn: parent
        width: parent.width - 28
        spacing: 8

        Rectangle {
            visible: card.icon !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24 + 16
            height: width
            radius: 12
            color: Qt.rgba(KitTheme.theme.colorScheme.primary.r, KitTheme.theme.colorScheme.primary.g,
                           KitTheme.theme.colorScheme.primary.b, 0.25)
            Image {
                anchors.centerIn: parent
                width: 24
                height: 24
                source: card.icon
                sourceSize: Qt.size(24, 24)
            }
        }
        KitText {
            width: parent.width
            horizontalAlignment: card.icon !== "" ? Text.AlignHCenter : Text.AlignLeft
            wrapMode: Text.Wrap
            textStyle: card.selected ? TextStyles.getLightBold(16) : TextStyles.getDarkBold(16)
            text: card.label
        }
    }

    MouseArea {
        objectName: "option_" + card.value
        anchors.fill: parent
        onClicked: card.tapped()
    }
}
