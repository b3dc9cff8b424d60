import QtQuick
import Kestrix.SharedUi
import "scan_flow_pages.js" as ScanFlow

// The first page of a signed-out user: "Let's start your first security setup.", a picture,
// "Sign up" (into the scan flow or the questionnaire) and, when `loginButtonVisible`, "Log
// in" with the note for subscribers.
OnboardingFrame {
    id: page
    objectName: "InAppOnboardingPage1"

    property var onboarding: null
    property var scanFlow: null
    property var texts: null
    property bool loginButtonVisible: false

    title: texts ? texts.onboardingStartTitle : ""
    footerHeight: loginButtonVisible ? 64 + 16 + 64 + 3 + login.implicitHeight + 80 + 16 : 96

    Component.onCompleted: if (onboarding) onboarding.track("InAppOnboardingPage1Shown")

    Image {
        anchors { fill: parent; leftMargin: 100; rightMargin: 100 }
        fillMode: Image.PreserveAspectFit
        source: "qrc:/assets/images/onboarding/phone_scan.png"
    }

    footerContent: Column {
        anchors { top: parent.top; topMargin: 16; horizontalCenter: parent.horizontalCenter }
        spacing: 0

        OnboardingButton {
            objectName: "onboardingSignUpButton"
            width: 240
            height: 64
            text: page.texts ? page.texts.loginSignUpTitle : ""
            action: function(navigator) {
                if (!page.onboarding) return
                page.onboarding.track("InAppOnboardingGetStarted")
                if (page.onboarding.scanFlowEnabled) ScanFlow.showScanning(navigator, page)
                else navigator.pushPage("qrc:/Kestrix/InAppOnboarding/InAppOnboardingPage2.qml", "InAppOnboardingPage2",
                                        { onboarding: page.onboarding, texts: page.texts })
            }
        }
        Item { width: 1; height: 16; visible: page.loginButtonVisible }
        OnboardingButton {
            objectName: "onboardingLogInButton"
            visible: page.loginButtonVisible
            outlined: true
            width: 240
            height: 64
            text: page.texts ? page.texts.loginLogInTitle : ""
            action: function() {
                if (!page.onboarding) return
                page.onboarding.track("InAppOnboardingLogin")
                page.onboarding.openSignIn(page, false)
            }
        }
        Item { width: 1; height: 3; visible: page.loginButtonVisible }
        KitText {
            id: login
            visible: page.loginButtonVisible
            width: 240
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDark(14, 0.7)
            text: page.texts ? page.texts.onboardingHasSubscription : ""
        }
    }
}
