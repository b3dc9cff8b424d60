import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The code entry for one monitored address (route "SarvVerify"): the kit's verification
// page with "Let's make sure this email is yours.". Once a code is accepted, `verified` runs
// with this page's navigator (the breach list then replaces everything above the
// dashboard) and `refreshAfterVerification` recomputes the monitor's dangerous-breach flag.
// For the account's own address the page says why it asks although the address was
// confirmed at sign-in. Route arguments: model (the monitored address), texts,
// accountAddress (bool), and verified and refreshAfterVerification or screens (a SarvScreens).
VerifySarvEmailPage {
    id: page
    objectName: "SarvVerifyPage"
    // The feature pages are drawn for the purple page background, in the base theme.
    KitTheme.theme: KitThemes.light

    property var routeArguments: ({})
    readonly property var screens: routeArguments.screens || null
    property var verifiedAction: routeArguments.verified
        || (screens ? function(navigator) { screens.showBreachesAfterVerification(page) } : null)

    model: routeArguments.model || null
    texts: routeArguments.texts || null
    refreshAfterVerification: routeArguments.refreshAfterVerification
        || (screens ? function() { return screens.refreshAfterVerification() } : null)
    title: texts ? texts.sarvVerifyEmailHeader : ""
    note: texts && routeArguments.accountAddress === true ? texts.sarvVerifyAccountEmailReason : ""

    onVerified: if (verifiedAction) verifiedAction(Navigation.of(page))
}
