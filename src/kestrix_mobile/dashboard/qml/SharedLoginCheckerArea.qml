import QtQuick
import Kestrix.SharedUi

// The shared-login checker's tile, announced as coming soon: a pale card with an orange
// border, the title with its picture, the description and the "coming soon" badge. It
// reacts to no touch.
Rectangle {
    id: tile
    objectName: "sharedLoginCheckerArea"

    property var texts: null

    implicitHeight: 240
    height: implicitHeight
    color: "#F2F2FB"
    radius: 12
    border.color: "#FFBC65"
    border.width: 3

    Column {
        anchors { fill: parent; leftMargin: 15; rightMargin: 15; topMargin: 24; bottomMargin: 24 }
        spacing: 4

        Row {
            width: parent.width
            spacing: 4

            KitText {
                objectName: "sharedLoginCheckerTitle"
                width: parent.width - 43
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDarkBold(16)
                text: tile.texts ? tile.texts.sharedLoginTrackerCardTitle : ""
            }
            Image {
                width: 39
                height: 37
                source: "qrc:/assets/images/login_checker_dashboard.png"
                fillMode: Image.PreserveAspectFit
            }
        }

        KitText {
            objectName: "sharedLoginCheckerDescription"
            width: parent.width
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDark(12)
            text: tile.texts ? tile.texts.sharedLoginTrackerCardDescription : ""
        }
    }

    Image {
        objectName: "sharedLoginCheckerComingSoon"
        anchors { left: parent.left; leftMargin: 15; bottom: parent.bottom; bottomMargin: 24 }
        width: 120
        height: 28
        source: "qrc:/assets/images/coming_soon_btn.png"
        fillMode: Image.PreserveAspectFit
    }
}
