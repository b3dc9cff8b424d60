import QtQuick
import Kestrix.SharedUi
import Kestrix.Manuals

// The setup guides' dashboard tile: 240 high on the light lavender card, the feature's name,
// then the progress (a ring filled to the share of finished recommendations around the
// count of finished areas over all areas), or, once every area is finished, the finished
// picture; "Set up" opens the guides (the tutorial first, once).
Rectangle {
    id: tile
    objectName: "antiSpySetupArea"

    property AntiSpySetupFeature feature: null
    property var texts: null

    // A count in the language's digits.
    function number(n) { return texts ? texts.number(n) : String(n) }

    height: 240
    radius: 12
    color: "#F2F2FB"

    KitText {
        id: title
        x: 15
        y: 24
        width: parent.width - 30
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: TextStyles.getDarkBold(18)
        text: tile.texts ? tile.texts.featureNameAntiSpySetup : ""
    }

    Item {
        id: body
        anchors { top: title.bottom; bottom: button.top; left: parent.left; right: parent.right }

        Image {
            objectName: "antiSpySetupFinished"
            visible: tile.feature !== null && tile.feature.allDone
            anchors.centerIn: parent
            width: 100
            height: 100
            fillMode: Image.PreserveAspectFit
            source: "qrc:/assets/images/dashboard/areas/as_dashboard_finished.png"
        }

        Item {
            objectName: "antiSpySetupProgress"
            visible: tile.feature !== null && !tile.feature.allDone
            anchors.centerIn: parent
            width: 96
            height: 96

            Image {
                anchors.centerIn: parent
                width: 68
                height: 68
                source: "qrc:/assets/images/dashboard/areas/as_dashboard_polygon.png"
            }
            Canvas {
                id: ring
                objectName: "antiSpySetupRing"
                anchors.fill: parent
                readonly property real share: tile.feature ? tile.feature.finishedShare : 0
                onShareChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.lineWidth = 6
                    ctx.lineCap = "round"
                    ctx.strokeStyle = "#CBD4F8"
                    ctx.beginPath()
                    ctx.arc(48, 48, 45, 0, 2 * Math.PI)
                    ctx.stroke()
                    if (share <= 0) return
                    ctx.strokeStyle = "#5CD6C0"
                    ctx.beginPath()
                    ctx.arc(48, 48, 45, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * share)
                    ctx.stroke()
                }
            }
            Row {
                anchors.centerIn: parent
                // The count reads left to right in every language.
                LayoutMirroring.enabled: false
                KitText {
                    objectName: "antiSpySetupFinishedAreas"
                    anchors.baseline: total.baseline
                    textStyle: TextStyles.withColor(TextStyles.getDarkBold(36), "#009796")
                    text: tile.number(tile.feature ? tile.feature.finishedAreas : 0)
                }
                KitText {
                    id: total
                    textStyle: TextStyles.withColor(TextStyles.getDarkBold(14), "#3A5BD0")
                    text: "/" + tile.number(tile.feature ? tile.feature.areas.length : 0)
                }
            }
        }
    }

    RoundedTextButton {
        id: button
        objectName: "antiSpySetupSetUp"
        x: 15
        width: parent.width - 30
        height: 40
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        style: RoundedButtonStyles.small(tile.KitTheme.theme.textTheme.bodySmall)
        text: tile.texts ? tile.texts.manualsSetUp : ""
        analyticsName: "AntiSpySetupArea"
        action: function() { if (tile.feature) tile.feature.open(tile, tile.texts) }
    }
}
