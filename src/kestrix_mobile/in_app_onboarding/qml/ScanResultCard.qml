import QtQuick
import Kestrix.SharedUi

// One row of the scan flow's results as an expandable card (corners of 20): the info icon,
// the title (wrapped, never cut) and the status pill, which takes the room the title's longest
// word leaves and shows its text whole: on one line, on two, or slightly smaller (cut only
// where none of these fits); a tap shows or hides the description. Opening calls `expanded`;
// closing reports nothing. `row`: {title, description, statusText, status}.
Rectangle {
    id: card

    property var row: ({})
    property bool open: false
    signal expanded()

    readonly property var scheme: KitTheme.theme.colorScheme
    readonly property color pillColor: row.status === "green" ? scheme.secondary
                                       : row.status === "red" ? scheme.error : scheme.primary

    height: header.height + (open ? description.implicitHeight + 16 : 0)
    radius: 20
    color: "#F2F2FB"
    clip: true

    MouseArea {
        id: header
        objectName: card.objectName + "Header"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        // 64 high, or as high as the title or the pill needs with 12 above and below it.
        height: Math.max(64, title.height + 24, pill.height + 24)
        onClicked: {
            card.open = !card.open
            if (card.open) card.expanded()
        }

        KitIcon {
            id: icon
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            codePoint: 0xE33D
            size: 24
            color: card.scheme.primary
        }
        FitText {
            id: title
            anchors { left: icon.right; leftMargin: 12; right: pill.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            textStyle: TextStyles.getDarkBold(16)
            text: card.row.title || ""
        }
        Rectangle {
            id: pill
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            // As wide as its text on one line, within the room the title's longest word leaves.
            width: Math.min(status.naturalWidth + 24,
                            header.width - title.anchors.leftMargin - title.anchors.rightMargin - anchors.rightMargin
                            - icon.anchors.leftMargin - icon.width - title.longestWordWidth)
            height: status.height + 10
            radius: Math.min(height / 2, 16)
            color: card.pillColor
            FitText {
                id: status
                objectName: card.objectName + "Status"
                anchors.centerIn: parent
                width: pill.width - 24
                lines: 2
                elide: Text.ElideRight
                maximumLineCount: 2
                horizontalAlignment: Text.AlignHCenter
                textStyle: TextStyles.getDarkBold(13)
                // White reads on the primary colour only; on the secondary and the error colour the
                // primary colour does (contrast). A theme without onPrimaryContainer (the base
                // one, seen while the card is not under its page) gives onPrimary.
                color: card.row.status === "blue" ? (card.scheme.onPrimaryContainer || card.scheme.onPrimary)
                                                  : card.scheme.primary
                text: card.row.statusText || ""
            }
        }
    }

    KitText {
        id: description
        anchors { left: parent.left; right: parent.right; top: header.bottom; leftMargin: 16; rightMargin: 16 }
        visible: card.open
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        textStyle: TextStyles.getDark(15)
        text: card.row.description || ""
    }
}
