import QtQuick
import Kestrix.SharedUi
import Kestrix.SpyCamDetector

// The detector's five-page tutorial in the shared tutorial frame: what the detector is
// ("How it works" moves on), three steps, and the last page, whose "Got it" closes the sheet
// with true (SpyCamDetectorFlow then marks the tutorial seen). Opened from the help button
// (`fromTutorialButton`), the last page leaves out the instruction about the system prompts.
TutorialSheet {
    id: sheet
    objectName: "spyCamTutorial"

    property bool fromTutorialButton: false

    readonly property var t: texts

    steps: [
        Component {
            TutorialScrollColumn {
                id: intro
                property Item sheet: null
                topInset: 14

                Component.onCompleted: SpyCamAnalytics.track("WhatsSpyCamDetectorShown")

                TutorialImage { asset: "assets/images/spy_cam_detector/spy_cam_tutorial_1.png" }
                Item { width: 1; height: 16 }
                TutorialTitle { text: sheet.t ? sheet.t.spyCamTutorialInitialTitle : "" }
                Item { width: 1; height: 16 }
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: [{ text: sheet.t ? sheet.t.spyCamTutorialInitialDescription : "", fontWeight: 400 }]
                }
                Item { width: 1; height: 150 }

                bottomBar: [
                    RoundedTextButton {
                        objectName: "spyCamTutorialHowItWorks"
                        text: sheet.t ? sheet.t.screenUnlockHowItWorks : ""
                        action: function() {
                            SpyCamAnalytics.track("WhatsSpyCamDetectorHowItWorksClick")
                            intro.sheet.tutorial.nextPage()
                        }
                    }
                ]
            }
        },
        Component {
            TutorialStep {
                objectName: "spyCamTutorialStep1"
                analyticsName: "SpyCamDetectorTutorialStep1"
                image: "assets/images/spy_cam_detector/spy_cam_tutorial_2.png"
                title: sheet.t ? sheet.t.screenUnlockStepNumber(1) : ""
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: [{ text: sheet.t ? sheet.t.spyCamTutorialStep1Description : "", fontWeight: 400 },
                            { text: sheet.t ? sheet.t.spyCamScan : "", fontWeight: 700 }]
                }
            }
        },
        Component {
            TutorialStep {
                objectName: "spyCamTutorialStep2"
                analyticsName: "SpyCamDetectorTutorialStep2"
                image: "assets/images/spy_cam_detector/spy_cam_tutorial_3.png"
                title: sheet.t ? sheet.t.screenUnlockStepNumber(2) : ""
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: [{ text: sheet.t ? sheet.t.spyCamTutorialStep2Description : "", fontWeight: 400 }]
                }
            }
        },
        Component {
            TutorialStep {
                objectName: "spyCamTutorialStep3"
                analyticsName: "SpyCamDetectorTutorialStep3"
                image: "assets/images/spy_cam_detector/spy_cam_tutorial_4.png"
                title: sheet.t ? sheet.t.screenUnlockStepNumber(3) : ""
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: [{ text: sheet.t ? sheet.t.spyCamTutorialStep3Description : "", fontWeight: 400 }]
                }
            }
        },
        Component {
            TutorialStep {
                objectName: "spyCamTutorialFinal"
                analyticsName: "EnableNetworkAndLocationAccess"
                shownSuffix: "ScreenShown"
                image: "assets/images/spy_cam_detector/spy_cam_tutorial_5.png"
                title: sheet.t ? sheet.t.theftAlarmOneMoreThing : ""
                finishes: true
                buttonText: sheet.t ? sheet.t.theftAlarmGotIt : ""
                TutorialDescriptionWidget {
                    width: parent.width
                    parts: {
                        if (!sheet.t) return []
                        const access = [{ text: sheet.t.spyCamFinalAccessIos, fontWeight: 400 }]
                        if (sheet.fromTutorialButton) return access
                        return access.concat([{ text: "\n" + sheet.t.spyCamPleaseTapPrefix, fontWeight: 400 },
                                              { text: sheet.t.commonOk, fontWeight: 700 },
                                              { text: sheet.t.spyCamAndConnector, fontWeight: 400 },
                                              { text: sheet.t.spyCamAllowOnce, fontWeight: 700 },
                                              { text: sheet.t.spyCamOnNextScreenSuffix, fontWeight: 400 }])
                    }
                }
            }
        }
    ]
}
