import QtQuick
import Kestrix.Navigation
import "scan_flow_pages.js" as ScanFlow

// The scan flow's processing page: "Processing your results..."; when its time is up it
// opens the results page, unless it has been left meanwhile.
ProcessingPage {
    id: page
    objectName: "InAppScanFlowPage6"

    property var routeArguments: ({})
    readonly property var onboarding: routeArguments.onboarding || null
    readonly property var scanFlow: routeArguments.scanFlow || null
    readonly property var texts: routeArguments.texts || null

    text: texts ? texts.onboarding2Page6Processing : ""

    Component.onCompleted: if (onboarding) onboarding.track("InAppScanFlowPage6Shown")

    onTimeUp: {
        const navigator = Navigation.of(page)
        if (navigator && navigator.routeOf(page)) ScanFlow.showResults(navigator, page)
    }
}
