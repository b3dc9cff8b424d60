import QtQuick
import Kestrix.SharedUi
import Kestrix.ActivationFlow
import Kestrix.InAppOnboarding
import "onboarding_pages.js" as Pages

// One card of the feature summary (route named by its analytics name): "How Kestrix Anti
// Spy can protect you:", the threat's share, the feature that answers it and a dot per
// card; "Next" opens the next card on top, after the sixth the sign-up. Route arguments:
// prefix ("InAppOnboardingFeature" or "InAppScanFlowFeature"), index.
OnboardingFrame {
    id: page
    objectName: "InAppOnboardingPage10"

    property var routeArguments: ({})
    readonly property var onboarding: routeArguments.onboarding || null
    readonly property var texts: routeArguments.texts || null
    readonly property string prefix: routeArguments.prefix || "InAppOnboardingFeature"
    readonly property int index: routeArguments.index || 0
    readonly property var infos: InAppFeatures.infos(texts)
    readonly property var info: infos[index] || ({})
    function featureInfos() { return infos }

    title: texts ? texts.inAppFeaturesTitle : ""

    Column {
        id: column
        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        spacing: 8

        PercentTextTileWidget {
            id: tile
            width: parent.width
            info: page.info
            texts: page.texts
            warning: true
            spiesTextVisible: true
            spiesText: page.texts ? page.texts.onboardingThreatsUseIt : ""
        }
        FeatureInfoCard {
            objectName: "inAppFeatureCard"
            width: parent.width
            height: column.height / 1.38
            imageHeight: column.height / 3.3
            info: page.info
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Repeater {
                model: page.infos.length
                Rectangle {
                    required property int index
                    width: 8
                    height: 8
                    radius: 4
                    color: index === page.index ? page.KitTheme.theme.colorScheme.primaryContainer : "transparent"
                    border.color: index === page.index ? color : "black"
                    border.width: 0.5
                }
            }
        }
    }

    footerContent: OnboardingButton {
        objectName: "inAppFeatureNext" + page.index
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
        height: 56
        text: page.texts ? page.texts.commonNext : ""
        analyticsName: InAppFeatures.analyticsName(page.prefix, page.index)
        analyticOptions: ({ featureName: page.info.title })
        action: function(navigator) { Pages.showFeature(navigator, page, page.prefix, page.index + 1) }
    }
}
