import QtQuick
import Kestrix.SharedUi
import Kestrix.SpywareScan
import Kestrix.InAppOnboarding
import "onboarding_pages.js" as Pages

// "Hidden App Scan completed.": how many hidden apps were found, why they may be a threat,
// their tiles (dangerous ones first), "Fix now" (processing, then the feature summary) and
// "Continue setup" (page 5). Route argument apps: the found apps in that order.
OnboardingFrame {
    id: page
    objectName: "InAppOnboardingPage4"

    property var routeArguments: ({})
    readonly property var onboarding: routeArguments.onboarding || null
    readonly property var texts: routeArguments.texts || null
    readonly property var apps: routeArguments.apps || []

    title: texts ? texts.onboardingHiddenScanCompletedTitle : ""
    footerHeight: 56 * 2 + 12 + 32
    function featureInfos() { return InAppFeatures.infos(texts) }

    Component.onCompleted: {
        if (!onboarding) return
        onboarding.track("InAppOnboardingPage4Shown",
                         { packageNames: apps.map(function(app) { return app.bundleId }), appsCount: apps.length })
    }

    Flickable {
        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
        contentHeight: column.height
        clip: true

        Column {
            id: column
            width: parent.width
            spacing: 12

            KitText {
                objectName: "hiddenAppsFound"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDarkBold(20)
                text: page.texts ? page.texts.onboardingHiddenAppsFound(page.apps.length) : ""
            }
            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDark(16, 0.7)
                text: page.texts ? page.texts.onboardingHiddenAppsThreat(page.apps.length) : ""
            }
            Repeater {
                model: page.apps
                AppInfoWidget {
                    required property var modelData
                    width: column.width
                    app: modelData
                    clickable: false
                    texts: page.texts
                }
            }
        }
    }

    footerContent: Column {
        anchors { fill: parent; margins: 16 }
        spacing: 12
        OnboardingButton {
            objectName: "onboardingFixNow"
            outlined: true
            width: parent.width
            height: 56
            text: page.texts ? page.texts.onboardingFixNow : ""
            action: function(navigator) { Pages.processThenSummary(navigator, page) }
        }
        OnboardingButton {
            objectName: "onboardingContinueSetup"
            width: parent.width
            height: 56
            text: page.texts ? page.texts.onboardingContinueSetup : ""
            action: function(navigator) {
                if (page.onboarding) page.onboarding.track("ButtonInAppOnboardingPage4Continue")
                Pages.open(navigator, "InAppOnboardingPage5", page)
            }
        }
    }
}
