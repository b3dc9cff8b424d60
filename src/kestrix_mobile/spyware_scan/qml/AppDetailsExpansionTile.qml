import QtQuick
import Kestrix.SharedUi

// An expandable card on white at 70 %: the title in dark bold and a navy circle with a
// plus (closed) or minus (open); open, it shows `body` (or its `content`) and scrolls into
// view.
Rectangle {
    id: card

    property string title
    property string description
    property bool expanded: false
    default property alias content: extra.data

    implicitWidth: parent ? parent.width : 0
    implicitHeight: column.height + 32
    radius: 12
    color: Qt.rgba(1, 1, 1, 0.7)

    Column {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 12

        MouseArea {
            objectName: "expansionHeader"
            width: parent.width
            height: Math.max(titleText.implicitHeight, 24)
            onClicked: {
                card.expanded = !card.expanded
                if (card.expanded) KitScrolling.scrollToExpansionTile(card)
            }

            KitText {
                id: titleText
                anchors { left: parent.left; right: toggle.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                text: card.title
                textStyle: TextStyles.getDarkBold(16)
                wrapMode: Text.Wrap
            }

            Rectangle {
                id: toggle
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 24
                height: 24
                radius: 12
                color: Qt.rgba(0x15 / 255, 0x1D / 255, 0x51 / 255, 0.25)

                KitIcon {
                    anchors.centerIn: parent
                    codePoint: card.expanded ? 0xE516 : 0xE047
                    size: 18
                    color: KitColors.navy
                }
            }
        }

        KitText {
            objectName: "expansionBody"
            visible: card.expanded && card.description !== ""
            width: parent.width
            text: card.description
            textStyle: TextStyles.getDark(14)
            wrapMode: Text.Wrap
        }

        Column {
            id: extra
            visible: card.expanded
            width: parent.width
            spacing: 8
        }
    }
}
