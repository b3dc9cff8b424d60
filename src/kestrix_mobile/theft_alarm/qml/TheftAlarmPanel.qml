import QtQuick
import Kestrix.SharedUi

// The look the alarm tile's panels share: pale lavender (#E6E6F9) with slightly rounded
// corners, the chevron at the end of those that open something (`action` set), and the
// panel's content beside it.
Rectangle {
    id: panel

    property var action: null
    readonly property real contentWidth: width - 24 - (chevron.visible ? 20 : 0)
    default property alias content: area.data

    radius: 8
    color: "#E6E6F9"

    Item {
        id: area
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; leftMargin: 12; topMargin: 10; bottomMargin: 10 }
        width: panel.contentWidth
    }

    KitIcon {
        id: chevron
        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        visible: typeof panel.action === "function"
        codePoint: 0xE15F
        size: 20
        color: "#1E1B4D"
    }

    MouseArea {
        anchors.fill: parent
        enabled: typeof panel.action === "function"
        onClicked: panel.action()
    }
}
