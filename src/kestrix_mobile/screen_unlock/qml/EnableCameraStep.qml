import QtQuick
import Kestrix.SharedUi
import Kestrix.ScreenUnlock

// The tutorial's camera-access step: the settings picture, "No camera access", why, the
// four steps to allow it in the system settings (fixed Markdown with the settings' icons),
// "Remember: ..." and "Open Settings" (`openSettings` opens the App's page there and then
// arms). Reports "NoCameraScreenShown" each time it is made.
TutorialScrollColumn {
    id: step
    objectName: "screenUnlockCameraStep"

    property var texts: null
    property var openSettings: null

    Component.onCompleted: ScreenUnlockAnalytics.track("NoCameraScreenShown")

    TutorialImage { asset: "assets/images/screen_unlock_settings_ios.png" }
    Item { width: 1; height: 16 }
    TutorialTitle { text: step.texts ? step.texts.screenUnlockNoCameraAccessTitle : "" }
    Item { width: 1; height: 12 }
    TutorialDescriptionWidget {
        width: parent.width
        parts: [{ text: step.texts ? step.texts.screenUnlockNoCameraAccessBodyIos : "", fontWeight: 400 }]
    }
    Item { width: 1; height: 12 }
    // The steps are the same English lines in every language: they read left to right, with
    // their numbers at the left, in mirrored layouts too.
    TutorialMarkdown {
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        text: "1. Open the ![drawing](assets/icons/ios/settings.png) **Settings** app\n"
              + "2. Tap ![drawing](assets/icons/ios/privacy.png) **Privacy & Security**\n"
              + "3. Tap ![drawing](assets/icons/ios/camera.png) **Camera**\n"
              + "4. Turn on ![drawing](assets/icons/ios/switcher-on.png) **Kestrix** ![drawing](assets/icons/kestrix-logo.png) **DoreZev**.\n"
    }
    Item { width: 1; height: 12 }
    TutorialDescriptionWidget {
        width: parent.width
        parts: !step.texts ? [] : [{ text: step.texts.screenUnlockRememberPrefix, fontWeight: 700 },
                                   { text: step.texts.screenUnlockRememberBody, fontWeight: 400 }]
    }
    Item { width: 1; height: 120 }

    bottomBar: [
        RoundedTextButton {
            objectName: "screenUnlockOpenSettings"
            text: step.texts ? step.texts.screenUnlockOpenSettings : ""
            action: function() {
                ScreenUnlockAnalytics.track("OpenSettingsClicked")
                if (step.openSettings) step.openSettings()
            }
        }
    ]
}
