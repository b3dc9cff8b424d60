import QtQuick
import Kestrix.SharedUi

// The breach monitor's five-step tutorial in the shared tutorial frame. "Check for breaches"
// (first step, only with `openFeaturePageButton`) and "Open Data breach monitor" (last step)
// finish it; the frame's close button leaves it unfinished.
TutorialSheet {
    id: tutorial
    objectName: "RootTutorialPageDB"

    property bool openFeaturePageButton: true

    function part(key, weight) { return { text: texts ? texts[key] : "", fontWeight: weight } }

    steps: [
        Component {
            TutorialIntroStep {
                analyticsName: "WhatsDataBreachMonitor"
                image: "assets/images/data_breach/data_breach_tutorial_1.png"
                title: tutorial.texts ? tutorial.texts.sarvTutorialInitialHeader : ""
                descriptionParts: [tutorial.part("sarvTutorialInitialBody1", 400),
                                   tutorial.part("sarvTutorialInitialBody2", 700),
                                   tutorial.part("sarvTutorialInitialBody3", 400)]
                learnMoreText: tutorial.texts ? tutorial.texts.spywareScanTutorialLearnMore : ""
                finishText: tutorial.texts ? tutorial.texts.sarvTutorialCheckForBreaches : ""
                finishEvent: "CheckForBreachesClick"
                showFinishButton: tutorial.openFeaturePageButton
            }
        },
        Component {
            TutorialStep {
                analyticsName: "DataBreachMonitorTutorialStep1"
                image: "assets/images/data_breach/data_breach_tutorial_2.png"
                title: tutorial.texts ? tutorial.texts.sarvTutorialMonitorHeader : ""
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: [tutorial.part("sarvTutorialMonitorBody1", 400), tutorial.part("sarvTutorialMonitorBody2", 700),
                            tutorial.part("sarvTutorialMonitorBody3", 400), tutorial.part("sarvTutorialMonitorBody4", 700),
                            tutorial.part("sarvTutorialMonitorBody5", 400)]
                }
                Item { width: 1; height: 16 }
                KitText {
                    objectName: "tutorialSwipeHint"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textStyle: TextStyles.withColor(TextStyles.getDark(14), "#483FDD")
                    text: tutorial.texts ? tutorial.texts.sarvTutorialMonitorSwipeHint : ""
                }
            }
        },
        Component {
            TutorialStep {
                analyticsName: "DataBreachMonitorTutorialStep2"
                image: "assets/images/data_breach/data_breach_tutorial_3.png"
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: [tutorial.part("sarvTutorialDataTypesBody1", 400),
                            tutorial.part("sarvTutorialDataTypesBody2", 700),
                            tutorial.part("sarvTutorialDataTypesBody3", 400)]
                }
                Item { width: 1; height: 16 }
                Flow {
                    objectName: "tutorialTypeLabels"
                    width: parent.width
                    spacing: 12
                    Repeater {
                        model: ["sarvTypePassword", "sarvTypeCreditCard", "sarvTypeSsn", "sarvTypePhysicalAddress",
                                "sarvTypePhone"]
                        delegate: Rectangle {
                            width: label.implicitWidth + 20
                            height: label.implicitHeight + 10
                            radius: 16
                            color: "white"
                            KitText {
                                id: label
                                anchors.centerIn: parent
                                textStyle: TextStyles.getDarkBold(16)
                                text: tutorial.texts ? tutorial.texts[modelData] : ""
                            }
                        }
                    }
                }
            }
        },
        Component {
            TutorialStep {
                analyticsName: "DataBreachMonitorTutorialStep3"
                image: "assets/images/data_breach/data_breach_tutorial_4.png"
                title: tutorial.texts ? tutorial.texts.sarvTutorialWhatToDoHeader : ""
                StepsWidget {
                    width: parent.width
                    listCards: false
                    lineHeight: 1.0
                    text: tutorial.texts ? tutorial.texts.sarvTutorialWhatToDoSteps : ""
                    digits: tutorial.texts
                }
            }
        },
        Component {
            TutorialStep {
                analyticsName: "DataBreachMonitorTutorialStep4"
                image: "assets/images/data_breach/data_breach_tutorial_5.png"
                title: tutorial.texts ? tutorial.texts.sarvTutorialNoBreachesTitle : ""
                finishes: true
                buttonText: tutorial.texts ? tutorial.texts.sarvTutorialOpenMonitor : ""
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: [tutorial.part("sarvTutorialFinalStat1", 700), tutorial.part("sarvTutorialFinalStat2", 400)]
                }
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: [tutorial.part("sarvTutorialFinalBody1", 400), tutorial.part("sarvTutorialFinalBody2", 700),
                            tutorial.part("sarvTutorialFinalBody3", 400)]
                }
            }
        }
    ]
}
