import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SpyCamDetector

// The detector's screens for SpyCamDetectorFlow (which calls openTutorial,
// openPermissionSheet and openPage) and for the page (device sheets, the page anew): each
// function opens its screen over `context` and answers the route it pushed (null without a
// navigator). Lives as long as the item that made it, which outlives what it opens.
QtObject {
    id: screens

    property SpyCamDetectorFlow flow: null
    property var texts: null

    readonly property url pageUrl: Qt.resolvedUrl("SpyCamDetectorPage.qml")

    function openTutorial(context, fromTutorialButton) {
        tutorialFromButton = fromTutorialButton === true
        return Dialogs.showRoundedModalBottomSheet(context, tutorialSheet)
    }

    function openPermissionSheet(context) {
        return Dialogs.showRoundedModalBottomSheet(context, permissionSheet)
    }

    function openPage(context) {
        const navigator = Navigation.of(context)
        return navigator ? navigator.pushPage(pageUrl, "SpyCamDetector", { flow: flow, texts: texts, screens: screens })
                         : null
    }

    // "Retry" of the no-Wi-Fi view: the page closes and a new one takes its place at once.
    function reopenPage(page) {
        const navigator = Navigation.of(page)
        if (!navigator) return null
        navigator.removeRoute(navigator.routeOf(page))
        return navigator.pushPage(pageUrl, "SpyCamDetector", { flow: flow, texts: texts, screens: screens })
    }

    function openDeviceSheet(context, name, url, suspicious) {
        SpyCamAnalytics.track(suspicious ? "SpyCamScanShowSuspiciousDeviceDetails" : "SpyCamScanShowTrustedDeviceDetails")
        shownDevice = { name: name, url: url, suspicious: suspicious }
        return Dialogs.showRoundedModalBottomSheet(context, deviceSheet, suspicious ? 0.9 : 0.5)
    }

    // The device of the sheet opened last (one sheet is open at a time).
    property var shownDevice: ({ name: "", url: "", suspicious: false })

    property Component deviceSheet: Component {
        DeviceSheet {
            name: screens.shownDevice.name
            url: screens.shownDevice.url
            suspicious: screens.shownDevice.suspicious
            texts: screens.texts
            urlOpener: screens.flow ? screens.flow.urlOpener : null
        }
    }

    property bool tutorialFromButton: false

    property Component tutorialSheet: Component {
        SpyCamTutorialSheet {
            texts: screens.texts
            fromTutorialButton: screens.tutorialFromButton
        }
    }

    property Component permissionSheet: Component {
        PermissionStep {
            texts: screens.texts
            openSettings: function() { if (screens.flow) screens.flow.openSettings() }
        }
    }
}
