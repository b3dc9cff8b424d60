import QtQuick
import "onboarding_pages.js" as Pages

// "Do you suspect that someone is tracking your location?"
YesNoPage {
    id: page
    objectName: "InAppOnboardingPage7"
    title: texts ? texts.onboardingSuspectLocationTrackingTitle : ""
    next: function(navigator) { Pages.open(navigator, "InAppOnboardingPage8", page) }
}
