import QtQuick
import Kestrix.SharedUi
import Kestrix.ActivationFlow

// How threats reach people: one share tile per feature of the walkthrough, in its order
// (not sorted), then "Next" to the first feature's page (route "ActivationFlowSecond").
ActivationPageFrame {
    id: page
    objectName: "SecondPage"

    property var routeArguments: ({})
    readonly property var flow: routeArguments.flow || null
    readonly property var texts: routeArguments.texts || null
    readonly property var infos: ActivationFeatures.infos(texts)

    title: texts ? texts.activationSecondTitle : ""
    buttonName: "activationSecondNext"
    buttonText: texts ? texts.commonNext : ""
    analyticsName: "ActivationFlowSecond"
    action: function(navigator) {
        navigator.pushPage("qrc:/Kestrix/ActivationFlow/ThirdPage.qml", "ActivationFlowThird",
                           { flow: page.flow, texts: page.texts, index: 0, featureName: page.infos[0].title })
    }

    Flickable {
        anchors.fill: parent
        contentHeight: list.height
        clip: true

        Column {
            id: list
            width: parent.width
            spacing: 8

            Repeater {
                model: page.infos
                PercentTextTileWidget {
                    required property var modelData
                    required property int index
                    objectName: "threatTile" + index
                    width: list.width
                    info: modelData
                    texts: page.texts
                }
            }
        }
    }
}
