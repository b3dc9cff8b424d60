import QtQuick
import Kestrix.SharedUi
import Kestrix.ActivationFlow
import "onboarding_pages.js" as Pages

// "Have you ever noticed any of these signs on your device?"; "Next" runs the scan of all
// features behind the scanning page, then opens page 4 with the apps the hidden-app scan
// found, or page 5 when it found none. The apps are read once that scan has finished: when
// the scanning page closes before it, the page covers itself with a spinner and "Processing
// your results..." until then.
ChoicePage {
    id: page
    objectName: "InAppOnboardingPage3"
    title: texts ? texts.onboardingSignsNoticedTitle : ""
    options: !texts ? [] : [
        { value: "Screen lights up for no reason", label: texts.onboardingSignScreenLightsUp },
        { value: "Phone lags or runs slow", label: texts.onboardingSignPhoneLags },
        { value: "Unfamiliar app icons", label: texts.onboardingSignUnfamiliarIcons },
        { value: "Apps crash", label: texts.onboardingSignAppsCrash },
        { value: "None of the above", label: texts.onboardingSignNoneOfAbove }
    ]
    next: function(navigator) {
        const scanning = navigator.pushPage("qrc:/Kestrix/ActivationFlow/ScanningPage.qml", "InAppOnboardingScanning", {
            flow: page.onboarding,
            title: page.texts ? page.texts.onboardingScanningDevice : "",
            screenName: "InAppOnboardingScanning",
            steps: ActivationFeatures.scanningSteps(page.texts)
        })
        scanning.whenCompleted(page, function() { page.afterScan(navigator) })
    }

    function afterScan(navigator) {
        if (onboarding && onboarding.scanRunning) {
            waitForScan.navigator = navigator
            return
        }
        const apps = onboarding ? onboarding.foundApps() : []
        if (apps.length === 0) Pages.open(navigator, "InAppOnboardingPage5", page)
        else Pages.open(navigator, "InAppOnboardingPage4", page, { apps: apps })
    }

    Rectangle {
        objectName: "onboardingScanWaiting"
        parent: page
        anchors.fill: parent
        z: 1
        visible: waitForScan.navigator !== null
        color: page.color

        // Takes every touch while it waits: "Next" cannot start the way on a second time.
        MouseArea { anchors.fill: parent }

        Column {
            anchors.centerIn: parent
            width: parent.width - 80
            spacing: 16
            ProgressWidget { anchors.horizontalCenter: parent.horizontalCenter }
            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDarkBold(18)
                text: page.texts ? page.texts.onboardingProcessingResults : ""
            }
        }
    }

    Connections {
        id: waitForScan
        property var navigator: null
        target: page.onboarding
        enabled: navigator !== null
        function onScanRunningChanged() {
            const navigator = waitForScan.navigator
            waitForScan.navigator = null
            page.afterScan(navigator)
        }
    }
}
