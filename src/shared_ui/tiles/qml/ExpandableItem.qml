import QtQuick
import Kestrix.SharedUi

// A question-style row: the title and a round plus / minus button; a tap opens the body
// text to `expandedHeight` (or closes it to 0) over 300 ms and reports the analytics name
// followed by "Expanded" or "Collapsed". Text taller than the height is cut off.
Column {
    id: item

    property string analyticsName: ""
    property string title: ""
    property string body: ""
    property real expandedHeight: 0
    readonly property alias expansion: expansion

    ExpansionState {
        id: expansion
        analyticsName: item.analyticsName
        expandedHeight: item.expandedHeight
    }

    leftPadding: 33
    rightPadding: 33

    MouseArea {
        objectName: "expandableHeader"
        width: item.width - 66
        height: header.height + 24
        onClicked: expansion.toggle()

        Item {
            id: header
            y: 12
            width: parent.width
            height: Math.max(titleText.height, toggleIcon.height)

            KitText {
                id: titleText
                objectName: "expandableTitle"
                anchors { left: parent.left; right: toggleIcon.left; verticalCenter: parent.verticalCenter }
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLightBold(16)
                text: item.title
            }

            RoundIcon {
                id: toggleIcon
                objectName: "expandableToggle"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 24
                color: Qt.rgba(0x15 / 255, 0x1D / 255, 0x51 / 255, 0.25)
                codePoint: expansion.expanded ? 0xE516 : 0xE047
            }
        }
    }

    Rectangle {
        objectName: "expandableDivider"
        width: item.width - 66
        height: 1
        color: Qt.rgba(1, 1, 1, 0.21)
    }

    Item {
        objectName: "expandableBody"
        width: item.width - 66
        height: expansion.bodyHeight
        clip: true

        Behavior on height {
            NumberAnimation { duration: 300; easing.type: Easing.Linear }
        }

        KitText {
            width: parent.width
            wrapMode: Text.Wrap
            textStyle: TextStyles.getLight(16, 0.5)
            text: item.body
        }
    }
}
