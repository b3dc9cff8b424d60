import QtQuick
import Kestrix.App
import Kestrix.ActivationFlow as ActivationFlow

// The activation walkthrough over the App's services, with the web profile asked for once
// by this page.
ActivationFlow.ActivationFlowPage {
    id: page
    flow: AppServices.activationFlow
    texts: AppServices.localization.texts
    profile: AppServices.activationFlow.createProfile(page)
}
