import QtQuick
import Kestrix.SharedUi
import Kestrix.TheftAlarm

// The alarm's tutorial in the shared tutorial frame: what the alarm is ("How it works"
// moves on), four steps with their videos, and, the first time only (`firstTime`), the page
// about silent mode and, on a phone with an always-on display, the page asking to turn it
// off. The last page's "Got it" closes the sheet with true (the tutorial is then recorded as
// completed); shown again later, the fourth step ends it with "Got it".
TutorialSheet {
    id: root
    objectName: "theftAlarmTutorial"

    property TheftAlarmFeature feature: null
    property bool firstTime: true
    property bool alwaysOnDisplay: false
    readonly property var t: texts

    function track(eventName) { if (feature) feature.track(eventName) }
    // "Next" and "Got it" of the pages: the last one finishes, the others move on.
    function navigate() {
        if (tutorial.isLastStep()) finish()
        else tutorial.nextPage()
    }

    steps: {
        const pages = [intro, step1, step2, step3, step4]
        if (firstTime) pages.push(silentMode)
        if (firstTime && alwaysOnDisplay) pages.push(alwaysOn)
        return pages
    }

    property Component intro: Component {
        TutorialScrollColumn {
            id: page
            property Item sheet: null
            topInset: 14

            Component.onCompleted: root.track("TheftAlarmTutorialIntroShown")

            TutorialImage { asset: "assets/images/dashboard/areas/theft_alarm/tutorial/initial.png" }
            Item { width: 1; height: 16 }
            TutorialTitle { text: root.t ? root.t.theftAlarmTutorialInitialHeader : "" }
            Item { width: 1; height: 16 }
            TutorialDescriptionWidget {
                width: parent.width
                parts: [{ text: root.t ? root.t.theftAlarmTutorialInitialDescription : "", fontWeight: 400 }]
            }
            Item { width: 1; height: 150 }

            bottomBar: [
                RoundedTextButton {
                    objectName: "theftAlarmTutorialHowItWorks"
                    text: root.t ? root.t.screenUnlockHowItWorks : ""
                    action: function() {
                        root.track("TheftAlarmTutorialIntroButtonClick")
                        root.tutorial.nextPage()
                    }
                }
            ]
        }
    }
    property Component step1: Component {
        TheftAlarmTutorialStep {
            objectName: "theftAlarmTutorialStep1"
            feature: root.feature
            texts: root.t
            screenName: "TheftAlarmTutorialStep1"
            hint: "assets/images/dashboard/areas/theft_alarm/tutorial/hint_1.png"
            video: "mobile/assets/Fragment_Fixed_1.mp4"
            header: root.t ? root.t.screenUnlockStepNumber(1) : ""
            description: root.t ? root.t.theftAlarmTutorialStep1Description : ""
        }
    }
    property Component step2: Component {
        TheftAlarmTutorialStep {
            objectName: "theftAlarmTutorialStep2"
            feature: root.feature
            texts: root.t
            screenName: "TheftAlarmTutorialStep2"
            hint: "assets/images/dashboard/areas/theft_alarm/tutorial/hint_2.png"
            video: "mobile/assets/Fragment_Fixed_2.mp4"
            header: root.t ? root.t.screenUnlockStepNumber(2) : ""
            description: root.t ? root.t.theftAlarmTutorialStep2Description : ""
        }
    }
    property Component step3: Component {
        TheftAlarmTutorialStep {
            objectName: "theftAlarmTutorialStep3"
            feature: root.feature
            texts: root.t
            screenName: "TheftAlarmTutorialStep3"
            hint: "assets/images/dashboard/areas/theft_alarm/tutorial/hint_3.png"
            video: "mobile/assets/Fragment_Fixed_3.mp4"
            header: root.t ? root.t.screenUnlockStepNumber(3) : ""
            description: root.t ? root.t.theftAlarmTutorialStep3Description : ""
        }
    }
    property Component step4: Component {
        TheftAlarmTutorialStep {
            objectName: "theftAlarmTutorialStep4"
            feature: root.feature
            texts: root.t
            screenName: "TheftAlarmTutorialStep4"
            hint: "assets/images/dashboard/areas/theft_alarm/tutorial/hint_4.png"
            video: "mobile/assets/Fragment_Fixed_4.mp4"
            header: root.t ? root.t.screenUnlockStepNumber(4) : ""
            description: root.t ? root.t.theftAlarmTutorialStep4Description : ""
            finishes: !root.firstTime
        }
    }
    property Component silentMode: Component {
        TheftAlarmTutorialNote {
            objectName: "theftAlarmTutorialSilentMode"
            feature: root.feature
            texts: root.t
            image: "assets/images/dashboard/areas/theft_alarm/tutorial/sound_alerts.png"
            parts: [{ text: root.t ? root.t.theftAlarmSilentModeBody : "", fontWeight: 400 }]
        }
    }
    property Component alwaysOn: Component {
        TheftAlarmTutorialNote {
            objectName: "theftAlarmTutorialAlwaysOn"
            feature: root.feature
            texts: root.t
            title: root.t ? root.t.theftAlarmAlwaysOnTitle : ""
            image: "assets/images/dashboard/areas/theft_alarm/tutorial/always_on_mode.png"
            parts: !root.t ? [] : [{ text: root.t.theftAlarmAlwaysOnBodyBeforeSettings, fontWeight: 400 },
                                    { text: root.t.theftAlarmSettings, fontWeight: 700 },
                                    { text: root.t.theftAlarmAlwaysOnBodyAfterSettings, fontWeight: 400 }]
        }
    }
}
