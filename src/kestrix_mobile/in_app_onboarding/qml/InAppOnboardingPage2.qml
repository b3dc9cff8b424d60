import QtQuick
import "onboarding_pages.js" as Pages

// "What do you want to protect most?": six options with icons in a grid.
ChoicePage {
    id: page
    objectName: "InAppOnboardingPage2"
    title: texts ? texts.onboardingProtectMostTitle : ""
    grid: true
    options: !texts ? [] : [
        { value: "Texts and calls", label: texts.onboardingProtectTextsCalls, icon: "qrc:/assets/images/icons/icon2.svg" },
        { value: "Device against spying", label: texts.onboardingProtectDeviceSpying, icon: "qrc:/assets/images/icons/icon6.svg" },
        { value: "Location", label: texts.onboardingProtectLocation, icon: "qrc:/assets/images/icons/icon1.svg" },
        { value: "Personal data", label: texts.onboardingProtectPersonalData, icon: "qrc:/assets/images/icons/icon5.svg" },
        { value: "Social media accounts", label: texts.onboardingProtectSocialMedia, icon: "qrc:/assets/images/icons/icon4.svg" },
        { value: "Online anonymity", label: texts.onboardingProtectOnlineAnonymity, icon: "qrc:/assets/images/icons/icon3.svg" }
    ]
    next: function(navigator) { Pages.open(navigator, "InAppOnboardingPage3", page) }
}
