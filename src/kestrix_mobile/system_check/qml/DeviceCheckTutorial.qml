import QtQuick
import Kestrix.SharedUi

// The device check tutorial: five steps in the kit's tutorial frame. With
// `openFeaturePageButton` the first step offers "Check device now", which finishes it.
TutorialSheet {
    id: tutorial

    property bool openFeaturePageButton: true

    function normal(text) { return { text: text, fontWeight: 400 } }
    function bold(text) { return { text: text, fontWeight: 700 } }

    steps: [
        Component {
            TutorialIntroStep {
                analyticsName: "WhatsDeviceSystemCheck"
                image: "assets/images/device_check/device_check_tutorial_1.png"
                imageHeight: 258
                title: tutorial.texts.systemCheckTutorialInitialTitle
                descriptionParts: [tutorial.normal(tutorial.texts.systemCheckTutorialInitialDesc1),
                                   tutorial.bold(tutorial.texts.systemCheckTutorialInitialDesc2),
                                   tutorial.normal(tutorial.texts.systemCheckTutorialInitialDesc3)]
                learnMoreText: tutorial.texts.spywareScanTutorialLearnMore
                finishText: tutorial.texts.systemCheckTutorialCheckDeviceNow
                finishEvent: "CheckDeviceNowClick"
                showFinishButton: tutorial.openFeaturePageButton
            }
        },
        Component {
            TutorialStep {
                analyticsName: "SystemCheckTutorialStep1"
                image: "assets/images/device_check/device_check_tutorial_2.png"
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: [tutorial.normal(tutorial.texts.systemCheckTutorialStep1Desc1),
                            tutorial.bold(tutorial.texts.systemCheckTutorialStep1Desc2),
                            tutorial.normal(tutorial.texts.systemCheckTutorialStep1Desc3),
                            tutorial.bold(tutorial.texts.systemCheckTutorialStep1Desc4),
                            tutorial.normal(tutorial.texts.systemCheckTutorialStep1Desc5),
                            tutorial.bold(tutorial.texts.systemCheckTutorialStep1Desc6),
                            tutorial.normal(tutorial.texts.systemCheckTutorialStep1Desc7)]
                }
            }
        },
        Component {
            TutorialStep {
                analyticsName: "SystemCheckTutorialStep2"
                image: "assets/images/device_check/device_check_tutorial_3.png"
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: [tutorial.normal(tutorial.texts.systemCheckTutorialStep2Desc1),
                            tutorial.bold(tutorial.texts.systemCheckTutorialStep2Desc2),
                            tutorial.normal(tutorial.texts.systemCheckTutorialStep2Desc3)]
                }
            }
        },
        Component {
            TutorialStep {
                analyticsName: "SystemCheckTutorialStep3"
                image: "assets/images/device_check/device_check_tutorial_4.png"
                title: tutorial.texts.systemCheckTutorialHowItWorksTitle
                TutorialMarkdown { text: tutorial.texts.systemCheckTutorialHowItWorksSteps; digits: tutorial.texts }
            }
        },
        Component {
            TutorialStep {
                analyticsName: "SystemCheckTutorialStep4"
                image: "assets/images/device_check/device_check_tutorial_5.png"
                title: tutorial.texts.systemCheckTutorialFinalTitle
                finishes: true
                buttonText: tutorial.texts.systemCheckTutorialOpenButton
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: [tutorial.normal(tutorial.texts.systemCheckTutorialFinalDesc1),
                            tutorial.bold(tutorial.texts.systemCheckTutorialFinalDesc2),
                            tutorial.normal(tutorial.texts.systemCheckTutorialFinalDesc3),
                            tutorial.bold(tutorial.texts.systemCheckTutorialFinalDesc4),
                            tutorial.normal(tutorial.texts.systemCheckTutorialFinalDesc5)]
                }
            }
        }
    ]
}
