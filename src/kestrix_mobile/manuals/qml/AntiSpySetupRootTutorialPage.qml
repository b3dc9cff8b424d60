import QtQuick
import Kestrix.SharedUi
import Kestrix.Manuals

// The setup guides' five-step tutorial in the kit's tutorial frame: what the setup is
// ("Learn more" moves on; with `openFeaturePageButton`, "Set up now" finishes it), the
// privacy step, the step with the four things users did not know, the video of how it
// works (fetched from the tutorial-video host through the feature's file cache, played from
// the local copy), and the last step, whose "Got it" finishes it.
TutorialSheet {
    id: tutorial
    objectName: "antiSpySetupTutorial"

    property bool openFeaturePageButton: true
    property AntiSpySetupFeature feature: null

    function normal(text) { return { text: text, fontWeight: 400 } }
    function bold(text) { return { text: text, fontWeight: 700 } }

    steps: [
        Component {
            TutorialIntroStep {
                analyticsName: "WhatsAntiSpySetup"
                image: "assets/images/anti_spy_setup/as_tutorial_1.png"
                imageHeight: 295
                title: tutorial.texts.manualsTutorialWhatsTitle
                descriptionParts: [tutorial.normal(tutorial.texts.manualsTutorialWhatsBody1 + "\n"),
                                   tutorial.normal(tutorial.texts.manualsTutorialWhatsBody2Part1),
                                   tutorial.bold(tutorial.texts.manualsTutorialWhatsBody2Part2),
                                   tutorial.normal(tutorial.texts.manualsTutorialWhatsBody2Part3)]
                learnMoreText: tutorial.texts.spywareScanTutorialLearnMore
                finishText: tutorial.texts.manualsTutorialSetUpNow
                finishEvent: "SetupNowClick"
                showFinishButton: tutorial.openFeaturePageButton
            }
        },
        Component {
            TutorialStep {
                analyticsName: "AntiSpySetupTutorialStep1"
                image: "assets/images/anti_spy_setup/as_tutorial_2.png"
                title: tutorial.texts.manualsTutorialPrivacyTitle
                contentInset: 40
                endGap: 96
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: [tutorial.normal(tutorial.texts.manualsTutorialPrivacyBody1)]
                }
                Item { width: 1; height: 16 }
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: [tutorial.normal(tutorial.texts.manualsTutorialPrivacyBody2Part1),
                            tutorial.bold(tutorial.texts.manualsTutorialPrivacyBody2Part2),
                            tutorial.normal(tutorial.texts.manualsTutorialPrivacyBody2Part3)]
                }
            }
        },
        Component {
            TutorialStep {
                analyticsName: "AntiSpySetupTutorialStep2"
                image: "assets/images/anti_spy_setup/as_tutorial_3.png"
                contentInset: 40
                endGap: 96
                TutorialTitle { text: tutorial.texts.manualsTutorialUsersConcernedTitle }
                Item { width: 1; height: 4 }
                TutorialTitle { text: tutorial.texts.manualsTutorialUsersConcernedSubtitle }
                Item { width: 1; height: 16 }
                Repeater {
                    model: [tutorial.texts.manualsTutorialListItem1, tutorial.texts.manualsTutorialListItem2,
                            tutorial.texts.manualsTutorialListItem3, tutorial.texts.manualsTutorialListItem4]
                    DotTextWidget {
                        required property string modelData
                        width: parent ? parent.width : 0
                        text: modelData
                    }
                }
                Item { width: 1; height: 16 }
                KitText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textStyle: TextStyles.readableOn(TextStyles.withColor(TextStyles.getDark(16), "#483FDD"), "#EBEBEE")
                    text: tutorial.texts.manualsTutorialListFooter
                }
            }
        },
        Component {
            TutorialStep {
                analyticsName: "AntiSpySetupTutorialStep3"
                title: tutorial.texts.manualsTutorialHowItWorks
                contentInset: 40
                endGap: 96
                Video {
                    id: video
                    objectName: "antiSpySetupTutorialVideo"
                    width: parent.width
                    filePath: tutorial.feature ? tutorial.feature.tutorialVideo(video) : null
                    looping: true
                }
                Item { width: 1; height: 16 }
                TutorialMarkdown {
                    imageHeight: 22
                    text: tutorial.texts.manualsTutorialInstructionsMarkdown
                    digits: tutorial.texts
                }
            }
        },
        Component {
            TutorialStep {
                analyticsName: "AntiSpySetupTutorialStep4"
                image: "assets/images/anti_spy_setup/as_tutorial_4.png"
                title: tutorial.texts.manualsTutorialFinalTitle
                contentInset: 40
                endGap: 96
                finishes: true
                buttonText: tutorial.texts.manualsGotIt
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: [tutorial.normal(tutorial.texts.manualsTutorialFinalBody1)]
                }
                Item { width: 1; height: 16 }
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: [tutorial.bold(tutorial.texts.manualsTutorialFinalBody2Part1),
                            tutorial.normal(tutorial.texts.manualsTutorialFinalBody2Part2)]
                }
            }
        }
    ]
}
