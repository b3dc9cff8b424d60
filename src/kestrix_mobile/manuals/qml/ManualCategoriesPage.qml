import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Manuals

// An area's page ("Area"): the area's picture in a half-circle header half the screen high,
// the heading and the description, the area's recommendations, and the support button for
// users in the United States. The rows redraw after every marking.
Item {
    id: page
    objectName: "ManualCategoriesPage"
    KitTheme.theme: KitThemes.light

    property var routeArguments: ({})
    readonly property AntiSpySetupFeature feature: routeArguments.feature !== undefined ? routeArguments.feature : null
    property QtObject texts: routeArguments.texts !== undefined ? routeArguments.texts : null
    readonly property int areaIndex: routeArguments.areaIndex !== undefined ? routeArguments.areaIndex : -1
    readonly property var area: {
        const areas = feature ? feature.areas : []
        return areaIndex >= 0 && areaIndex < areas.length ? areas[areaIndex] : ({})
    }

    Flickable {
        objectName: "manualCategoriesScroll"
        anchors.fill: parent
        contentHeight: column.height + 24 + ScreenLayout.safeAreaBottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width
            spacing: 16

            HalfCircleWidget {
                width: parent.width
                shapeHeight: page.height / 2
                color: Qt.rgba(1, 1, 1, 0.12)
                topPaddingStrip: true
                Image {
                    width: 220
                    height: page.height / 2 - 80
                    fillMode: Image.PreserveAspectFit
                    source: page.area.picture ? "qrc:/" + page.area.picture : ""
                }
            }
            KitText {
                x: 16
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLightBold(28)
                text: page.area.heading || ""
            }
            KitText {
                x: 16
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLight(16, 0.7)
                text: page.area.description || ""
            }
            Repeater {
                model: page.area.recommendations || []
                ManualCategoryWidget {
                    objectName: "manualCategory" + index
                    x: 16
                    width: column.width - 32
                    recommendation: modelData
                    onTapped: page.feature.openRecommendation(page, page.areaIndex, index, page.texts)
                }
            }
            ChatBtnForUS {
                x: 16
                width: column.width - 32
                feature: page.feature
                analyticsName: "CategoryChat"
                texts: page.texts
                source: 32
            }
        }
    }

    TransparentAppBar {
        width: page.width
        backgroundColor: "transparent"
    }
}
