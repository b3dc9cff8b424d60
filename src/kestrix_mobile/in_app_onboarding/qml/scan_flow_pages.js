.pragma library

// The scan flow's pages. Each show sends its event where the page's own creation does not,
// then pushes the page (file and route share the name, but for the leaks-found page) on
// `navigator` with the onboarding, the scan flow and the texts of `from`; answers the route.
function open(navigator, from, file, route, extra) {
    const args = { onboarding: from.onboarding, scanFlow: from.scanFlow, texts: from.texts }
    for (const key in extra || {}) args[key] = extra[key]
    return navigator.pushPage("qrc:/Kestrix/InAppOnboarding/" + file + ".qml", route, args)
}

function track(from, name, properties) {
    if (from.onboarding) from.onboarding.track(name, properties || {})
}

function showScanning(navigator, from) {
    track(from, "InAppScanFlowPage2Shown")
    return open(navigator, from, "InAppScanFlowPage2", "InAppScanFlowPage2")
}

function showEmailCheck(navigator, from) {
    track(from, "InAppScanFlowPage3Shown")
    return open(navigator, from, "InAppScanFlowPage3", "InAppScanFlowPage3")
}

function showLeaksFound(navigator, from, breachesCount, visibleItems) {
    track(from, "InAppScanFlowPage4Shown", { visibleItems: visibleItems, breachesCount: breachesCount })
    return open(navigator, from, "InAppScanFlowPage4", "SarvBreachesInfoWidget",
                { breachesCount: breachesCount, visibleItems: visibleItems })
}

function showNoLeaks(navigator, from) {
    track(from, "InAppScanFlowPage5Shown")
    return open(navigator, from, "InAppScanFlowPage5", "InAppScanFlowPage5")
}

function showProcessing(navigator, from) {
    return open(navigator, from, "InAppScanFlowPage6", "InAppScanFlowPage6")
}

function showResults(navigator, from) {
    return open(navigator, from, "InAppScanFlowPage7", "InAppScanFlowPage7")
}

// The rows of the leaks-found page for the exposed-data types, in their order: "password",
// "creditCard", "ssn" or "phone". Types compare lower-cased; unknown ones have no row.
function exposedData(types) {
    const kinds = { password: "password", cc_number: "creditCard", cc_last_four: "creditCard",
                    social_security_number: "ssn", phone: "phone" }
    const rows = []
    for (const type of types || []) {
        const kind = kinds[String(type).toLowerCase()]
        if (kind) rows.push(kind)
    }
    return rows
}

// The event of a result row that opens: its analytics name with the first character
// upper-cased, the rest lower-cased and no spaces, between "InAppScanFlowPage7" and
// "Expanded".
function expandedEvent(analyticsName) {
    const name = (analyticsName.charAt(0).toUpperCase() + analyticsName.slice(1).toLowerCase()).replace(/ /g, "")
    return "InAppScanFlowPage7" + name + "Expanded"
}
