import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Manuals

// A recommendation's steps page ("Category"): on the purple header its name and description,
// on the pale body "How to check this:", the Markdown steps, the hint and the Done / Undo
// button, with the support button for users in the United States at the end. The button's
// sequence (marking, praise bar, closing, completion popups) runs in AntiSpySetupFeature,
// which sets `doneButtonState` and `isButtonUndo` and shows the praise bar over the navigator.
AnimatedAppBarScaffold {
    id: page
    objectName: "ManualStepsPage"

    property var routeArguments: ({})
    readonly property AntiSpySetupFeature feature: routeArguments.feature !== undefined ? routeArguments.feature : null
    property QtObject texts: routeArguments.texts !== undefined ? routeArguments.texts : null
    readonly property int areaIndex: routeArguments.areaIndex !== undefined ? routeArguments.areaIndex : -1
    readonly property int recommendationIndex: routeArguments.recommendationIndex !== undefined
                                               ? routeArguments.recommendationIndex : -1
    readonly property var area: {
        const areas = feature ? feature.areas : []
        return areaIndex >= 0 && areaIndex < areas.length ? areas[areaIndex] : ({})
    }
    readonly property var recommendation: area.recommendations && recommendationIndex >= 0
                                          && recommendationIndex < area.recommendations.length
                                          ? area.recommendations[recommendationIndex] : ({})
    // The page that opened this one; it closes too when this guide finishes its area.
    readonly property Item opener: routeArguments.opener !== undefined ? routeArguments.opener : null
    readonly property var analyticsOptions: ({ categoryName: recommendation.name || "", areaName: area.name || "" })

    property int doneButtonState: ButtonState.Enabled
    // Fixed when the page is made; the button's sequence changes it.
    property bool isButtonUndo: false
    Component.onCompleted: isButtonUndo = recommendation.done === true

    Rectangle {
        width: page.width
        height: page.height / 2
        color: "#483FDD"
    }

    Flickable {
        id: scroll
        objectName: "manualStepsScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        // The pale page runs on under the bottom inset, below the body's end.
        bottomMargin: ScreenLayout.safeAreaBottom
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: scroll.width

            Rectangle {
                width: parent.width
                height: header.height + 24
                color: "#483FDD"
                Column {
                    id: header
                    width: parent.width
                    spacing: 8
                    // Room for the app bar over the status bar.
                    Item { width: 1; height: ScreenLayout.getTopPadding() + 48 }
                    KitText {
                        objectName: "manualStepsTitle"
                        x: 80
                        width: parent.width - 160
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textStyle: TextStyles.getLightBold(24)
                        text: page.recommendation.name || ""
                    }
                    KitText {
                        x: 16
                        width: parent.width - 32
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textStyle: TextStyles.getLight(16, 0.5)
                        text: page.recommendation.description || ""
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: body.height + 32
                color: "#F2F2FB"

                Column {
                    id: body
                    x: 16
                    y: 16
                    width: parent.width - 32

                    KitText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        textStyle: TextStyles.getDarkBold(22)
                        text: page.texts ? page.texts.manualsHowToCheckThis : ""
                    }
                    StepsWidget {
                        objectName: "manualStepsSteps"
                        width: parent.width
                        text: page.recommendation.steps || ""
                        digits: page.texts
                    }
                    Item { width: 1; height: 20 }
                    KitText {
                        objectName: "manualStepsHint"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textStyle: page.recommendation.done
                                   ? TextStyles.withColor(TextStyles.getDark(16), "#483FDD")
                                   : TextStyles.withColor(TextStyles.getDark(16), "#151D51")
                        text: !page.texts ? "" : page.recommendation.done ? page.texts.manualsGuideNotWorking
                                                                         : page.texts.manualsCompletedAllHitBelow
                    }
                    Item { width: 1; height: 14 }
                    RoundedStateFullButton {
                        objectName: "manualStepsDone"
                        width: parent.width
                        buttonState: page.doneButtonState
                        style: page.isButtonUndo ? RoundedButtonStyles.statefulPurple : RoundedButtonStyles.plain
                        text: !page.texts ? "" : page.isButtonUndo ? page.texts.manualsUndo : page.texts.commonDone
                        analyticsName: page.isButtonUndo ? "Undo" : "Done"
                        analyticOptions: page.analyticsOptions
                        action: function() {
                            if (page.feature) return page.feature.markAsDone(page, page.areaIndex, page.recommendationIndex)
                        }
                    }
                    Item { width: 1; height: 28 }
                    ChatBtnForUS {
                        width: parent.width
                        feature: page.feature
                        analyticsName: "StepsChat"
                        texts: page.texts
                        source: 31
                        analyticsProperties: page.analyticsOptions
                    }
                    Item { width: 1; height: 24 }
                }
            }
        }
    }
}
