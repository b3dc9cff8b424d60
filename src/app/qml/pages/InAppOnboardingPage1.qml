import QtQuick
import Kestrix.App
import Kestrix.InAppOnboarding as Onboarding

// The first page of a signed-out user over the App's services. Route argument:
// isLoginButtonVisible.
Onboarding.InAppOnboardingPage1 {
    property var routeArguments
    onboarding: AppServices.inAppOnboarding
    scanFlow: AppServices.inAppScanFlow
    texts: AppServices.localization.texts
    loginButtonVisible: routeArguments !== undefined && routeArguments.isLoginButtonVisible === true
}
