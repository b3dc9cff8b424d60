import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Sarv

// The breach monitor's five-page tutorial, the content of a rounded bottom sheet: a drag
// handle, a close icon (closes without a result) and the current page. "Check for breaches"
// (first page, only with `openFeaturePageButton`) and "Open Data breach monitor" (last page)
// close the sheet with true. Every page tracks its analytics name followed by "Shown" each
// time it is built.
Item {
    id: sheet
    objectName: "RootTutorialPageDB"

    property bool openFeaturePageButton: true
    property var texts: null

    function close(result) {
        const navigator = Navigation.of(sheet)
        if (navigator) navigator.removeRoute(navigator.routeOf(sheet), result)
    }

    function part(key, weight) { return { text: texts ? texts[key] : "", fontWeight: weight } }

    TutorialCubit { id: cubit; pageCount: 5 }

    Rectangle {
        objectName: "tutorialHandle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 36
        height: 5
        radius: 2.5
        color: Qt.rgba(0x15 / 255, 0x1D / 255, 0x51 / 255, 0.2)
    }

    MouseArea {
        objectName: "tutorialClose"
        anchors { right: parent.right; rightMargin: 16; top: parent.top; topMargin: 16 }
        width: 32
        height: 32
        onClicked: sheet.close(undefined)
        KitIcon { anchors.centerIn: parent; codePoint: 0xE16A; size: 24; color: "#151D51" }
    }

    Loader {
        id: pageLoader
        anchors { fill: parent; topMargin: 56 }
        sourceComponent: [initialStep, monitorStep, dataTypesStep, whatToDoStep, finalStep][cubit.currentPage] || null
    }

    component StepImage: Image {
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        width: 295
        height: 295
        fillMode: Image.PreserveAspectFit
    }
    component Header: KitText {
        width: parent ? parent.width : 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: TextStyles.getDarkBold(26)
    }

    // Pages 2 to 5: the scrolling content over the bottom area and the progress bar.
    component ProgressStep: Item {
        id: step
        property string analyticsName
        default property alias content: column.data
        property alias bottom: bottomArea.content

        Component.onCompleted: SarvAnalytics.track(analyticsName + "Shown")

        Flickable {
            id: scroller
            anchors { fill: parent; bottomMargin: 14 + 8 + 14 }
            contentHeight: column.height
            clip: true
            Column {
                id: column
                x: 24
                width: scroller.width - 48
                spacing: 16
            }
        }
        TutorialBottom {
            id: bottomArea
            anchors.bottomMargin: 14 + 8 + 14
            backdropSource: scroller
        }
        TutorialProgressWidget {
            objectName: "tutorialProgress"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 40; rightMargin: 40
                      bottomMargin: 14 }
            currentPage: cubit.currentPage
            pageCount: cubit.pageCount
        }
    }

    component NextButton: RoundedTextButton {
        property string pageName
        objectName: "tutorialNext"
        width: parent ? parent.width : 0
        style: RoundedButtonStyles.make({ background: "#5579F0", textStyle: TextStyles.withColor(TextStyles.getDarkBold(18), "white") })
        text: sheet.texts ? sheet.texts.commonNext : ""
        action: function(navigator) {
            SarvAnalytics.track(pageName + "ButtonClick")
            if (cubit.isLastStep()) sheet.close(undefined)
            else cubit.nextPage()
        }
    }

    Component {
        id: initialStep
        Item {
            Component.onCompleted: SarvAnalytics.track("WhatsDataBreachMonitorShown")
            Flickable {
                id: initialScroller
                anchors.fill: parent
                contentHeight: initialColumn.height
                clip: true
                Column {
                    id: initialColumn
                    x: 24
                    width: initialScroller.width - 48
                    spacing: 16
                    StepImage { source: "qrc:/assets/images/data_breach/data_breach_tutorial_1.png" }
                    Header { text: sheet.texts ? sheet.texts.sarvTutorialInitialHeader : "" }
                    TutorialDescriptionWidget {
                        width: parent.width
                        parts: [sheet.part("sarvTutorialInitialBody1", 400), sheet.part("sarvTutorialInitialBody2", 700),
                                sheet.part("sarvTutorialInitialBody3", 400)]
                    }
                    Item { width: 1; height: 150 }
                }
            }
            TutorialBottom {
                backdropSource: initialScroller
                RoundedTextButton {
                    objectName: "tutorialLearnMore"
                    width: parent.width
                    style: RoundedButtonStyles.make({ background: "#DCE0EF", borderColor: "#5579F0", borderWidth: 2,
                                                      textStyle: TextStyles.withColor(TextStyles.getDarkBold(18), "#5579F0") })
                    text: sheet.texts ? sheet.texts.spywareScanTutorialLearnMore : ""
                    action: function(navigator) {
                        SarvAnalytics.track("WhatsDataBreachMonitorLearnMoreClick")
                        cubit.nextPage()
                    }
                }
                Item { width: 1; height: 16; visible: sheet.openFeaturePageButton }
                RoundedTextButton {
                    objectName: "tutorialCheckForBreaches"
                    visible: sheet.openFeaturePageButton
                    width: parent.width
                    text: sheet.texts ? sheet.texts.sarvTutorialCheckForBreaches : ""
                    action: function(navigator) {
                        SarvAnalytics.track("WhatsDataBreachMonitorCheckForBreachesClick")
                        sheet.close(true)
                    }
                }
            }
        }
    }

    Component {
        id: monitorStep
        ProgressStep {
            analyticsName: "DataBreachMonitorTutorialStep1"
            StepImage { source: "qrc:/assets/images/data_breach/data_breach_tutorial_2.png" }
            Header { text: sheet.texts ? sheet.texts.sarvTutorialMonitorHeader : "" }
            TutorialDescriptionWidget {
                width: parent.width
                parts: [sheet.part("sarvTutorialMonitorBody1", 400), sheet.part("sarvTutorialMonitorBody2", 700),
                        sheet.part("sarvTutorialMonitorBody3", 400), sheet.part("sarvTutorialMonitorBody4", 700),
                        sheet.part("sarvTutorialMonitorBody5", 400)]
            }
            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.withColor(TextStyles.getDark(14), "#483FDD")
                text: sheet.texts ? sheet.texts.sarvTutorialMonitorSwipeHint : ""
            }
            Item { width: 1; height: 114 }
            bottom: NextButton { pageName: "DataBreachMonitorTutorialStep1" }
        }
    }

    Component {
        id: dataTypesStep
        ProgressStep {
            analyticsName: "DataBreachMonitorTutorialStep2"
            StepImage { source: "qrc:/assets/images/data_breach/data_breach_tutorial_3.png" }
            TutorialDescriptionWidget {
                width: parent.width
                parts: [sheet.part("sarvTutorialDataTypesBody1", 400), sheet.part("sarvTutorialDataTypesBody2", 700),
                        sheet.part("sarvTutorialDataTypesBody3", 400)]
            }
            Flow {
                objectName: "tutorialTypeLabels"
                width: parent.width
                spacing: 12
                layoutDirection: Qt.LeftToRight
                Repeater {
                    model: ["sarvTypePassword", "sarvTypeCreditCard", "sarvTypeSsn", "sarvTypePhysicalAddress", "sarvTypePhone"]
                    delegate: Rectangle {
                        width: label.implicitWidth + 20
                        height: label.implicitHeight + 10
                        radius: 16
                        color: "white"
                        KitText {
                            id: label
                            anchors.centerIn: parent
                            textStyle: TextStyles.getDarkBold(16)
                            text: sheet.texts ? sheet.texts[modelData] : ""
                        }
                    }
                }
            }
            Item { width: 1; height: 114 }
            bottom: NextButton { pageName: "DataBreachMonitorTutorialStep2" }
        }
    }

    Component {
        id: whatToDoStep
        ProgressStep {
            analyticsName: "DataBreachMonitorTutorialStep3"
            StepImage { source: "qrc:/assets/images/data_breach/data_breach_tutorial_4.png" }
            Header { text: sheet.texts ? sheet.texts.sarvTutorialWhatToDoHeader : "" }
            CustomMarkdownWidget {
                width: parent.width
                paragraphStyle: TextStyles.getDark(16)
                imageHeight: 24
                text: sheet.texts ? sheet.texts.sarvTutorialWhatToDoSteps : ""
            }
            Item { width: 1; height: 114 }
            bottom: NextButton { pageName: "DataBreachMonitorTutorialStep3" }
        }
    }

    Component {
        id: finalStep
        ProgressStep {
            analyticsName: "DataBreachMonitorTutorialStep4"
            StepImage { source: "qrc:/assets/images/data_breach/data_breach_tutorial_5.png" }
            Header { text: sheet.texts ? sheet.texts.sarvTutorialNoBreachesTitle : "" }
            TutorialDescriptionWidget {
                width: parent.width
                parts: [sheet.part("sarvTutorialFinalStat1", 700), sheet.part("sarvTutorialFinalStat2", 400)]
            }
            TutorialDescriptionWidget {
                width: parent.width
                parts: [sheet.part("sarvTutorialFinalBody1", 400), sheet.part("sarvTutorialFinalBody2", 700),
                        sheet.part("sarvTutorialFinalBody3", 400)]
            }
            Item { width: 1; height: 114 }
            bottom: RoundedTextButton {
                objectName: "tutorialOpenMonitor"
                width: parent ? parent.width : 0
                text: sheet.texts ? sheet.texts.sarvTutorialOpenMonitor : ""
                action: function(navigator) {
                    SarvAnalytics.track("DataBreachMonitorTutorialStep4ButtonClick")
                    sheet.close(true)
                }
            }
        }
    }
}
