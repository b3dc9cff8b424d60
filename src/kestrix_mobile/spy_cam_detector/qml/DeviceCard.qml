import QtQuick
import Kestrix.SharedUi

// One device of the results: a purple rounded card, at least 64 high, with the group's eye,
// the device's name ("Connected device n" or "Unknown device n") and its address, and an
// arrow at the end (mirrored in right-to-left layouts). Tapping it calls `opened(name)`. The
// purple is deep enough for the white texts to keep a contrast of 4.5:1.
Rectangle {
    id: card

    property int number: 1
    property string address: ""
    property bool suspicious: false
    property var texts: null
    readonly property string name: texts ? (suspicious ? texts.spyCamUnknownDeviceName(number)
                                                       : texts.spyCamConnectedDeviceName(number)) : ""

    signal opened(string name)

    objectName: (suspicious ? "suspiciousDevice" : "trustedDevice") + number
    height: Math.max(64, lines.implicitHeight + 20)
    radius: 12
    color: "#6552CC"

    Image {
        id: eye
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        source: card.suspicious ? "qrc:/assets/images/spy_cam_detector/red_eye.png"
                                : "qrc:/assets/images/spy_cam_detector/green_eye.png"
    }

    Column {
        id: lines
        anchors.left: eye.right
        anchors.leftMargin: 8
        anchors.right: arrow.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter

        KitText {
            width: parent.width
            // Mirrored in right-to-left layouts, so the address lines up under the name.
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: TextStyles.getLightBold(14)
            text: card.name
        }

        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: TextStyles.getLight(12, 0.85)
            text: card.address
        }
    }

    KitIcon {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        codePoint: 0xE15F
        size: 16
        color: "white"
    }

    MouseArea {
        anchors.fill: parent
        onClicked: card.opened(card.name)
    }
}
