import QtQuick
import Kestrix.SharedUi

// The frame of a check tile: white at 10 % (lighter, its white texts would no longer stand
// out from the purple page enough to read) with 30 point corners, inset 14 left and right and
// 23 top and bottom. A row of the status badge (22), the title (light 16) and the info
// button (a circle of radius 11, navy at 25 %, white icon 18) calling `info`; below,
// indented 37, the header (light bold 18), a white divider and the content.
Rectangle {
    id: tile

    property string title
    property string header
    property string status: "done"
    property var info: null
    default property alias content: body.data

    implicitHeight: column.implicitHeight + 46
    radius: 30
    color: Qt.rgba(1, 1, 1, 0.1)

    Column {
        id: column
        x: 14
        y: 23
        width: tile.width - 28

        Item {
            width: parent.width
            height: 22

            CircleStatusWidget {
                objectName: "checkTileStatus"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                size: 22
                status: tile.status
            }
            KitText {
                anchors { left: parent.left; leftMargin: 37; right: infoButton.left; verticalCenter: parent.verticalCenter }
                text: tile.title
                textStyle: TextStyles.getLight(16)
                elide: Text.ElideRight
            }
            Rectangle {
                id: infoButton
                objectName: "checkTileInfo"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 22
                height: 22
                radius: 11
                color: Qt.rgba(0x15 / 255, 0x1D / 255, 0x51 / 255, 0.25)
                KitIcon { anchors.centerIn: parent; codePoint: 0xE33C; size: 18; color: "white" }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (typeof tile.info === "function") tile.info()
                }
            }
        }

        // Anchored rather than placed, so that right-to-left layouts indent it from the right.
        Column {
            anchors { left: parent.left; leftMargin: 37; right: parent.right }
            topPadding: 5

            KitText {
                objectName: "checkTileHeader"
                width: parent.width
                wrapMode: Text.Wrap
                text: tile.header
                textStyle: TextStyles.getLightBold(18)
            }
            Item { width: 1; height: 10 }
            Rectangle { anchors { left: parent.left; right: parent.right; rightMargin: 10 } height: 1; color: "white" }
            Item { width: 1; height: 10 }
            Column {
                id: body
                anchors { left: parent.left; right: parent.right; rightMargin: 10 }
            }
        }
    }
}
