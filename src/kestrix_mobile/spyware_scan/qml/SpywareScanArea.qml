import QtQuick
import Qt.labs.lottieqt
import Kestrix.SharedUi
import Kestrix.SpywareScan

// The hidden-app scan's dashboard tile, 240 high on the pale card: the scanner animation
// (red, yellow or green, played over 15 s and again 5 s after each end), the feature's name,
// the status line and the button that opens the feature ("Fix" while an app is risky).
// Name and status take up to two lines each (then shrink) and stay 8 above the button;
// where they need more than a line the animation gives up the room, keeping its shape, so
// the tile keeps its 240. Without a model (gallery scenes) `status` and `riskyCount` are
// set directly.
Rectangle {
    id: tile
    objectName: "spywareScanArea"

    property SpywareScanAreaModel model: null
    property var texts: null
    // Opens the feature: a function of the navigator.
    property var open: null
    property string status: model ? model.status : "recommended"
    property int riskyCount: model ? model.riskyCount : 0

    implicitWidth: parent ? parent.width : 0
    implicitHeight: 240
    radius: 12
    color: "#F2F2FB"

    // 128 x 104 where the texts leave that room, else smaller in the same shape.
    Item {
        anchors { left: parent.left; top: parent.top; leftMargin: 15; topMargin: 24 }
        height: Math.max(0, Math.min(104, caption.y - 8 - anchors.topMargin))
        width: height * 128 / 104

        LottieAnimation {
            id: scanner
            objectName: "spywareScanAnimation"
            width: 128
            height: 104
            scale: parent.height / 104
            transformOrigin: Item.TopLeft
            source: tile.model ? tile.model.animation : ""
            autoPlay: true
            loops: 1
            onFinished: replay.restart()
        }

        Timer {
            id: replay
            interval: 5000
            onTriggered: scanner.gotoAndPlay(0)
        }
    }

    Column {
        id: caption
        anchors { left: parent.left; right: parent.right; bottom: button.top; leftMargin: 15; rightMargin: 15; bottomMargin: 8 }
        spacing: 8

        FitText {
            objectName: "spywareScanTitle"
            width: parent.width
            lines: 2
            text: tile.texts ? tile.texts.featureNameSpywareScan : ""
            textStyle: TextStyles.getDarkBold(18)
        }

        FitText {
            objectName: "spywareScanStatus"
            width: parent.width
            lines: 2
            text: !tile.texts ? ""
                  : tile.status === "found" ? tile.texts.spywareScanHiddenAppsFound(tile.riskyCount)
                  : tile.status === "recommended" ? tile.texts.spywareScanScanRecommended
                  : tile.texts.spywareScanNoHiddenAppsFound
            // Darker shades of the tile's red, orange and teal: the pale card needs 4.5:1.
            textStyle: TextStyles.make(14, 700, tile.status === "found" ? "#C0392B"
                                                : tile.status === "recommended" ? "#A84E20" : "#007A73")
        }
    }

    RoundedTextButton {
        id: button
        objectName: "spywareScanAreaButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 15 }
        height: 40
        text: !tile.texts ? "" : tile.status === "found" ? tile.texts.spywareScanFix : tile.texts.spywareScanScan
        analyticsName: "SpywareScanArea"
        style: RoundedButtonStyles.small(TextStyles.getDarkBold(14))
        action: tile.open
    }
}
