.pragma library

// Opens the questionnaire page `name` (its file and route share the name) on `navigator`,
// handing on the onboarding and the texts; answers the route.
function open(navigator, name, from, extra) {
    const args = { onboarding: from.onboarding, texts: from.texts }
    for (const key in extra || {}) args[key] = extra[key]
    return navigator.pushPage("qrc:/Kestrix/InAppOnboarding/" + name + ".qml", name, args)
}

// Page 9, then the feature summary with the questionnaire's prefix once it has closed.
function processThenSummary(navigator, from) {
    const processing = open(navigator, "InAppOnboardingPageProcessing", from)
    processing.whenCompleted(from, function() { showFeature(navigator, from, "InAppOnboardingFeature", 0) })
}

// The feature summary's card `index`: its event, then its page under its analytics name.
// Past the last card the onboarding ends in the sign-up.
function showFeature(navigator, from, prefix, index) {
    const infos = from.featureInfos()
    if (index >= infos.length) {
        if (from.onboarding) from.onboarding.openSignIn(from, true)
        return null
    }
    const name = prefix + (index + 1)
    if (from.onboarding) from.onboarding.track(name + "Shown")
    return navigator.pushPage("qrc:/Kestrix/InAppOnboarding/InAppOnboardingPage10.qml", name, {
        onboarding: from.onboarding, texts: from.texts, prefix: prefix, index: index, featureName: infos[index].title })
}
