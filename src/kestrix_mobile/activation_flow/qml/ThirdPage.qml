import QtQuick
import Kestrix.SharedUi
import Kestrix.ActivationFlow

// How one feature protects (route "ActivationFlowThird", arguments index and featureName):
// its share tile with "threats use it", its card, and a dot per feature marking this one.
// "Next" opens the next feature's page on top, after the last one the ready page in place
// of the whole walkthrough.
ActivationPageFrame {
    id: page
    objectName: "ThirdPage"

    property var routeArguments: ({})
    readonly property var flow: routeArguments.flow || null
    readonly property var texts: routeArguments.texts || null
    readonly property int index: routeArguments.index || 0
    readonly property var infos: ActivationFeatures.infos(texts)
    readonly property var info: infos[index] || ({})

    title: texts ? texts.activationThirdTitle : ""
    buttonName: "activationThirdNext" + index
    buttonText: texts ? texts.commonNext : ""
    analyticsName: "ActivationFlowThird"
    analyticOptions: ({ featureName: info.title })
    action: function(navigator) {
        const next = page.index + 1
        if (next < page.infos.length) {
            navigator.pushPage("qrc:/Kestrix/ActivationFlow/ThirdPage.qml", "ActivationFlowThird",
                               { flow: page.flow, texts: page.texts, index: next, featureName: page.infos[next].title })
        } else if (page.flow) {
            page.flow.showReadyPage(page, page.texts)
        }
    }

    Column {
        id: column
        anchors.fill: parent
        spacing: 12

        PercentTextTileWidget {
            id: tile
            objectName: "activationShareTile"
            width: parent.width
            info: page.info
            texts: page.texts
            spiesTextVisible: true
        }
        FeatureInfoCard {
            objectName: "activationFeatureCard"
            width: parent.width
            height: (column.height - tile.height - dots.height - 24)
            imageHeight: height / 2.4
            info: page.info
        }
        Row {
            id: dots
            objectName: "activationFeatureDots"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 10
            spacing: 6
            Repeater {
                model: page.infos.length
                Item {
                    id: dot
                    required property int index
                    readonly property bool current: index === page.index
                    width: current ? 10 : 6
                    height: 10
                    Rectangle {
                        anchors.centerIn: parent
                        width: dot.width
                        height: width
                        radius: width / 2
                        color: dot.current ? dot.KitTheme.theme.colorScheme.primary : "#C6C7D9"
                    }
                }
            }
        }
    }
}
