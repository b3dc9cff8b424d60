import QtQuick
import Kestrix.SharedUi
import Kestrix.ActivationFlow

// The walkthrough's entry page (the first screen of a signed-in user without a full scan):
// it asks for the web profile once, shows the progress view meanwhile, then the ready page
// when the profile says to skip onboarding, otherwise the first page with the user's
// worries.
Item {
    id: page
    objectName: "ActivationFlowPage"

    property var routeArguments
    property ActivationFlow flow: null
    property var texts: null
    // The profile view of this page; the App makes it from `flow`.
    property ActivationProfile profile: null

    Component.onCompleted: if (profile) profile.load()

    Loader {
        anchors.fill: parent
        sourceComponent: page.profile && page.profile.loading ? progress
                         : page.profile && page.profile.skipOnboarding ? ready : first
    }

    Component { id: progress; LoadingView {} }
    Component {
        id: ready
        ReadyToStartPage { flow: page.flow; texts: page.texts }
    }
    Component {
        id: first
        FirstPage { flow: page.flow; texts: page.texts; concernTiles: page.profile ? page.profile.concernTiles : [] }
    }
}
