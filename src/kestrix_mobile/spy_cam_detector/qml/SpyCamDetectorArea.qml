import QtQuick
import Kestrix.SharedUi
import Kestrix.SpyCamDetector

// The detector's dashboard tile: 240 high, its share of the row, the feature's name at the
// top and "Scan" at the bottom over the light card picture; it shows no result. "Scan"
// opens the detector by way of the tutorial and the permissions (SpyCamDetectorFlow.toggle).
Rectangle {
    id: tile
    objectName: "spyCamDetectorArea"

    property SpyCamDetectorFlow flow: null
    property var texts: null

    height: 240
    radius: 12
    color: "#F2F2FB"
    clip: true

    SpyCamDetectorScreens {
        id: screens
        flow: tile.flow
        texts: tile.texts
    }

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: "qrc:/assets/images/spy_cam_detector/card_bg.png"
    }

    KitText {
        x: 15
        y: 24
        width: parent.width - 30
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: TextStyles.getDarkBold(18)
        text: tile.texts ? tile.texts.featureNameSpyCamDetector : ""
    }

    RoundedTextButton {
        objectName: "spyCamScan"
        x: 15
        width: parent.width - 30
        height: 40
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        style: RoundedButtonStyles.small(tile.KitTheme.theme.textTheme.bodySmall)
        text: tile.texts ? tile.texts.spyCamScan : ""
        analyticsName: "SpyCamArea"
        action: function() { if (tile.flow) return tile.flow.toggle(screens, tile) }
    }
}
