import QtQuick
import "onboarding_pages.js" as Pages

// "What online practices would you like to be protected from?"
ChoicePage {
    id: page
    objectName: "InAppOnboardingPage6"
    title: texts ? texts.onboardingOnlinePracticesTitle : ""
    rowHeight: 64
    options: !texts ? [] : [
        { value: "Displaying ads and banners", label: texts.onboardingOnlineAdsBanners },
        { value: "Web activity tracking", label: texts.onboardingOnlineActivityTracking },
        { value: "Browsing history analysis", label: texts.onboardingOnlineBrowsingHistory },
        { value: "Saving your passwords and login data", label: texts.onboardingOnlineSavingPasswords },
        { value: "Disclosure of your location and IP address", label: texts.onboardingOnlineLocationIpDisclosure }
    ]
    next: function(navigator) { Pages.open(navigator, "InAppOnboardingPage7", page) }
}
