import QtQuick
import Kestrix.Navigation

// "Processing your results..."; when its time is up the page closes itself, which hands
// control back to the page that opened it.
ProcessingPage {
    id: page
    objectName: "InAppOnboardingPageProcessing"

    property var routeArguments: ({})
    readonly property var onboarding: routeArguments.onboarding || null
    readonly property var texts: routeArguments.texts || null

    text: texts ? texts.onboardingProcessingResults : ""

    Component.onCompleted: if (onboarding) onboarding.track("InAppOnboardingPageProcessingShown")

    onTimeUp: {
        const navigator = Navigation.of(page)
        if (navigator) navigator.removeRoute(navigator.routeOf(page))
    }
}
