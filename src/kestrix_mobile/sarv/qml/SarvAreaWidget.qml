import QtQuick
import Kestrix.SharedUi
import Kestrix.Sarv

// The breach monitor's dashboard tile: the feature's name (up to two lines), the status line,
// the counter of unfixed breaches and, 12 below it in every language, the button that enters
// the monitor. What it shows follows `foundCount` and `scanDue` (SarvAreaLook); `open` is
// called with the navigator and whether breaches were found.
Rectangle {
    id: tile
    objectName: "sarvAreaWidget"

    property int foundCount: 0
    property bool scanDue: false
    property var texts: null
    property var open: null
    readonly property var look: SarvRules.areaLook(foundCount, scanDue)

    implicitHeight: 240
    radius: 12
    color: "#F2F2FB"

    function text(key, count) {
        if (!texts || key === "") return ""
        const value = texts[key]
        return typeof value === "function" ? texts[key](count) : value
    }

    Column {
        x: 15
        y: 24
        width: tile.width - 30
        height: tile.height - 48

        FitText {
            width: parent.width
            lines: 2
            horizontalAlignment: Text.AlignHCenter
            textStyle: TextStyles.getDarkBold(16)
            text: tile.texts ? tile.texts.featureNameDataBreach : ""
        }
        Item { width: 1; height: 4 }
        FitText {
            objectName: "sarvAreaStatus"
            width: parent.width
            lines: 1
            horizontalAlignment: Text.AlignHCenter
            textStyle: TextStyles.readableOn(TextStyles.withColor(TextStyles.getDarkBold(12), tile.look.statusColor), tile.color)
            text: tile.text(tile.look.statusKey, tile.look.statusCount)
        }
        Item { width: 1; height: 12 }
        Rectangle {
            objectName: "sarvAreaCounterCircle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            radius: 40
            color: "#E6E6F8"

            Column {
                anchors.centerIn: parent
                KitText {
                    objectName: "sarvAreaCounter"
                    anchors.horizontalCenter: parent.horizontalCenter
                    lineHeight: 1.0
                    textStyle: TextStyles.readableOn(TextStyles.withColor(TextStyles.getDarkBold(36), tile.look.counterColor), "#E6E6F8")
                    text: tile.texts ? tile.texts.digits(tile.look.counterText) : tile.look.counterText
                }
                KitText {
                    objectName: "sarvAreaCounterWord"
                    anchors.horizontalCenter: parent.horizontalCenter
                    lineHeight: 1.0
                    textStyle: TextStyles.readableOn(TextStyles.withColor(TextStyles.getDark(12), tile.look.counterColor), "#E6E6F8")
                    text: tile.text("sarvBreachesWord", tile.look.wordCount)
                }
            }
        }
        Item { width: 1; height: 12 }
        RoundedTextButton {
            id: button
            objectName: "sarvAreaButton"
            width: parent.width
            style: RoundedButtonStyles.small(tile.KitTheme.theme.textTheme.bodySmall)
            analyticsName: "SarvArea"
            text: tile.text(tile.look.buttonKey, 0)
            action: function(navigator) { if (tile.open) tile.open(navigator, tile.foundCount > 0) }
        }
    }
}
