import QtQuick
import "onboarding_pages.js" as Pages

// "Which social media accounts do you want to protect?"
ChoicePage {
    id: page
    objectName: "InAppOnboardingPage5"
    title: texts ? texts.onboardingSocialAccountsTitle : ""
    options: !texts ? [] : [
        { value: "Facebook", label: "Facebook" },
        { value: "Instagram", label: "Instagram" },
        { value: "Snapchat", label: "Snapchat" },
        { value: "X (formerly Twitter)", label: texts.onboardingSocialXFormerlyTwitter },
        { value: "Other", label: texts.onboardingSocialOther }
    ]
    next: function(navigator) { Pages.open(navigator, "InAppOnboardingPage6", page) }
}
