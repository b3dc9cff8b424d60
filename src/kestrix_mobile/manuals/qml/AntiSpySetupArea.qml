import QtQuick
import QtQuick.Shapes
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
            Shape {
                anchors.fill: parent
                preferredRendererType: Shape.CurveRenderer
                ShapePath {
                    strokeColor: "#CBD4F8"
                    strokeWidth: 6
                    fillColor: "transparent"
                    PathAngleArc { centerX: 48; centerY: 48; radiusX: 45; radiusY: 45; startAngle: 0; sweepAngle: 360 }
                }
                ShapePath {
                    strokeColor: "#5CD6C0"
                    strokeWidth: 6
                    capStyle: ShapePath.RoundCap
                    fillColor: "transparent"
                    PathAngleArc {
                        centerX: 48; centerY: 48; radiusX: 45; radiusY: 45
                        startAngle: -90
                        sweepAngle: 360 * (tile.feature ? tile.feature.finishedShare : 0)
                    }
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
                    text: tile.feature ? tile.feature.finishedAreas : 0
                }
                KitText {
                    id: total
                    textStyle: TextStyles.withColor(TextStyles.getDarkBold(14), "#3A5BD0")
                    text: "/" + (tile.feature ? tile.feature.areas.length : 0)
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
