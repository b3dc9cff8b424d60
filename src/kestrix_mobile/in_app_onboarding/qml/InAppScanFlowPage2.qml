import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.ActivationFlow
import Kestrix.InAppOnboarding
import "scan_flow_pages.js" as ScanFlow

// The scan flow's scanning page: the scanning animation over the whole width while the scan
// of all features runs (not awaited) and the 15-second timer asks the location question
// (after 11 s) and the e-mail question (2.5 s after that answer); 1.5 s after the e-mail
// answer it opens the e-mail check (Yes) or the processing page. The timer stands still
// while a question is open and goes with the page.
Rectangle {
    id: page
    objectName: "InAppScanFlowPage2"

    property var routeArguments: ({})
    readonly property var onboarding: routeArguments.onboarding || null
    readonly property var scanFlow: routeArguments.scanFlow || null
    readonly property var texts: routeArguments.texts || null
    readonly property alias timer: timer
    // Where the location lookup started when the page opened places the user (empty texts
    // when it failed), once it has answered.
    property var place: ({ city: "", country: "" })
    property bool located: scanFlow === null
    property bool locationQuestionWaiting: false

    KitTheme.theme: KitThemes.lightNew(width)
    color: KitTheme.theme.scaffoldBackground

    ScanFlowTimer {
        id: timer
        objectName: "scanFlowTimer"
        page: page
        onLocationQuestionDue: page.askLocation()
        onLocationAnswered: function(yes) { if (yes && page.scanFlow) page.scanFlow.setHasLocationIssue() }
        onEmailQuestionDue: page.askEmail()
        onFinished: function(shouldScanEmail) {
            const navigator = Navigation.of(page)
            if (!navigator) return
            if (shouldScanEmail) ScanFlow.showEmailCheck(navigator, page)
            else ScanFlow.showProcessing(navigator, page)
        }
    }

    Component.onCompleted: {
        if (onboarding) onboarding.startScan()
        if (scanFlow) {
            // The lookup goes once it has answered: its answer is kept here.
            const lookup = scanFlow.userLocation()
            lookup.whenSettled(page, function() { page.locate(lookup) })
        }
        timer.start()
    }

    function locate(lookup) {
        if (!lookup.hasFailed && lookup.result) place = { city: lookup.result.city || "", country: lookup.result.country || "" }
        located = true
        if (locationQuestionWaiting) askLocation()
    }

    // The location question once the lookup has answered. Any close but "Yes" counts as No.
    function askLocation() {
        locationQuestionWaiting = !located
        if (!located) return
        if (onboarding) onboarding.track("ShowLocationQuestionPopup")
        const route = Dialogs.showCustomDialog(page, locationQuestion)
        if (route) route.whenCompleted(page, function(answer) { timer.answerLocation(answer === true) })
        else timer.answerLocation(false)
    }

    function askEmail() {
        if (onboarding) onboarding.track("EmailQuestionPopupShown")
        const route = Dialogs.showCustomDialog(page, emailQuestion)
        if (route) route.whenCompleted(page, function(answer) { timer.answerEmail(answer === true) })
        else timer.answerEmail(false)
    }

    Component {
        id: locationQuestion
        ScanFlowQuestion {
            objectName: "locationQuestion"
            width: 327
            title: page.texts ? page.texts.onboarding2LocationQuestionTitle(page.place.city, page.place.country) : ""
            subtitle: page.texts ? page.texts.onboarding2LocationQuestionSubtitle : ""
            texts: page.texts
            analyticsPrefix: "LocationQuestionPopup"
        }
    }

    Component {
        id: emailQuestion
        ScanFlowQuestion {
            objectName: "emailQuestion"
            width: Math.min(327, page.width - 48)
            title: page.texts ? page.texts.onboarding2EmailQuestionTitle : ""
            texts: page.texts
            analyticsPrefix: "EmailQuestionPopup"
        }
    }

    ScanAnimation {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        looping: true
    }
}
