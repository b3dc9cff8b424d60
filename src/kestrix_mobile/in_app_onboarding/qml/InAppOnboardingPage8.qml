import QtQuick
import Kestrix.InAppOnboarding
import "onboarding_pages.js" as Pages

// "Do you suspect that someone has access to your texts and calls?"; then the processing
// page and the feature summary.
YesNoPage {
    id: page
    objectName: "InAppOnboardingPage8"
    title: texts ? texts.onboardingSuspectTextsCallsAccessTitle : ""
    function featureInfos() { return InAppFeatures.infos(texts) }
    next: function(navigator) { Pages.processThenSummary(navigator, page) }
}
