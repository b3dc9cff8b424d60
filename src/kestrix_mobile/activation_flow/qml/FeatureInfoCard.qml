import QtQuick
import Kestrix.SharedUi

// A feature's card: its picture at `imageHeight`, its title and description, centred.
Rectangle {
    id: card

    property var info: ({})
    property real imageHeight: 120

    radius: 12
    color: "#FFFFFF"
    border.color: "#E3E4F0"
    implicitHeight: column.implicitHeight + 32

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
        spacing: 10

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            height: card.imageHeight
            width: parent.width
            fillMode: Image.PreserveAspectFit
            source: card.info.image || ""
        }
        KitText {
            objectName: "featureCardTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDarkBold(20)
            text: card.info.cardTitle || ""
        }
        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDark(14, 0.8)
            text: card.info.description || ""
        }
    }
}
