import QtQuick
import Kestrix.SharedUi

// A tappable card in the theme's card style: the content on the left, expanded to the
// remaining width, and the trailing item at the bottom right, whatever the content's
// height. 16 below the card; padding 24 left and 12 right inside it.
Item {
    id: area

    property Component content: null
    property Component trailing: null

    signal tapped()

    implicitWidth: parent ? parent.width : 0
    implicitHeight: card.height + 16

    Rectangle {
        id: card
        objectName: "areaCard"
        width: parent.width
        height: Math.max(contentLoader.height, trailingLoader.height)
        color: area.KitTheme.theme.cardColor
        radius: area.KitTheme.theme.cardRadius

        MouseArea {
            objectName: "areaTapArea"
            anchors.fill: parent
            onClicked: area.tapped()
        }

        Loader {
            id: contentLoader
            objectName: "areaContent"
            anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
            width: parent.width - 24 - 12 - trailingLoader.width
            sourceComponent: area.content
        }

        Loader {
            id: trailingLoader
            objectName: "areaTrailing"
            anchors { right: parent.right; rightMargin: 12; bottom: parent.bottom }
            sourceComponent: area.trailing
        }
    }
}
