import QtQuick
import Qt.labs.lottieqt
import Kestrix.SharedUi
import Kestrix.SpywareScan

// The hidden-app scan's dashboard tile, 240 high on the pale card: the scanner animation
// (red, yellow or green, played over 15 s and again 5 s after each end), the feature's name,
// the status line and the button that opens the feature ("Fix" while an app is risky).
// Name and status wrap rather than being cut; where they need more than the 240 (long
// names in narrow tiles) the tile grows, keeping 8 between the status and the button.
Rectangle {
    id: tile
    objectName: "spywareScanArea"

    property SpywareScanAreaModel model: null
    property var texts: null
    // Opens the feature: a function of the navigator.
    property var open: null
    readonly property string status: model ? model.status : "recommended"

    implicitWidth: parent ? parent.width : 0
    implicitHeight: Math.max(240, content.y + content.height + 8 + button.height + button.anchors.margins)
    radius: 12
    color: "#F2F2FB"

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 15; rightMargin: 15; topMargin: 24 }
        spacing: 8

        Item {
            width: 128
            height: 104

            LottieAnimation {
                id: scanner
                objectName: "spywareScanAnimation"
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

        KitText {
            objectName: "spywareScanTitle"
            width: parent.width
            text: tile.texts ? tile.texts.featureNameSpywareScan : ""
            textStyle: TextStyles.getDarkBold(18)
            wrapMode: Text.Wrap
        }

        KitText {
            objectName: "spywareScanStatus"
            width: parent.width
            text: !tile.texts ? ""
                  : tile.status === "found" ? tile.texts.spywareScanHiddenAppsFound(tile.model.riskyCount)
                  : tile.status === "recommended" ? tile.texts.spywareScanScanRecommended
                  : tile.texts.spywareScanNoHiddenAppsFound
            // Darker shades of the tile's red, orange and teal: the pale card needs 4.5:1.
            textStyle: TextStyles.make(14, 700, tile.status === "found" ? "#C0392B"
                                                : tile.status === "recommended" ? "#A84E20" : "#007A73")
            wrapMode: Text.Wrap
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
