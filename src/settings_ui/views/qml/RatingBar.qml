import QtQuick
import Kestrix.SharedUi

// Five whole stars, 40 wide with 4 on either side; tapping a star chooses that many and
// calls `changed` with the count.
Row {
    id: bar

    property int rating: 0
    property color color: "#4844D4"
    property var changed: null

    Repeater {
        model: 5

        MouseArea {
            required property int index
            objectName: "ratingStar" + (index + 1)
            width: 48
            height: 48
            onClicked: if (bar.changed) bar.changed(index + 1)

            KitIcon {
                anchors.centerIn: parent
                size: 40
                codePoint: index < bar.rating ? 0xE5F9 : 0xE5FD
                color: bar.color
            }
        }
    }
}
