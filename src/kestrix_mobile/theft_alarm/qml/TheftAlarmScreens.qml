import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.TheftAlarm

// The alarm's ways between its screens, each opening its screen over `context` (an item of
// the caller): the arming switch (tutorial once, then the PIN page in set mode when no PIN
// is set; neither on a phone that cannot run the alarm), the PIN panel, the sounds page, the tutorial, the announcement and the trigger's
// PIN page in check mode (openPinPage, called by TheftAlarmTrigger once attached). Lives as
// long as the item that made it, which outlives what it opens.
QtObject {
    id: screens

    property TheftAlarmFeature feature: null
    property var texts: null
    // The navigator of the trigger's PIN page: a function answering the dashboard's.
    property var pinNavigator: null

    readonly property url pinPageUrl: Qt.resolvedUrl("TheftAlarmPinPage.qml")
    readonly property url soundsPageUrl: Qt.resolvedUrl("TheftAlarmSoundsPage.qml")

    function track(eventName) { if (feature) feature.track(eventName) }

    // The arming switch turned to `value`.
    function toggleArming(value, from) {
        track(value ? "ButtonActivateTheftAlarmPressed" : "ButtonStopTheftAlarmPressed")
        if (!feature) return
        if (!value) {
            feature.cubit.toggle(false)
            return
        }
        // A phone that lacks a part of the alarm gets neither the tutorial nor a PIN.
        if (!feature.cubit.canArm) return
        showTutorial(from, false, function() {
            if (!feature.cubit.canArm) return
            if (feature.cubit.isPinSet) {
                feature.cubit.toggle(true)
                return
            }
            openSetPinPage(from, function() { feature.cubit.toggle(true) })
        })
    }

    // The PIN panel: a new PIN, the armed state unchanged.
    function changePin(from) {
        const route = openSetPinPage(from, null)
        track("PinTileClicked")
        return route
    }

    // The PIN page in set mode; a confirmed PIN is stored, then `onConfirmed` runs and the
    // page closes. The back button leaves it with nothing changed.
    function openSetPinPage(from, onConfirmed) {
        const navigator = Navigation.of(from)
        if (!navigator || !feature) return null
        const route = navigator.pushPage(pinPageUrl, "TheftAlarm", { texts: texts, feature: feature })
        route.page.pinConfirmed.connect(route, function() {
            if (onConfirmed) onConfirmed()
            navigator.removeRoute(route)
        })
        return route
    }

    // The trigger's PIN page in check mode over the dashboard, for `entry`.
    function openPinPage(entry) {
        const navigator = pinNavigator ? pinNavigator() : null
        return navigator ? navigator.pushPage(pinPageUrl, "TheftAlarm", { texts: texts, entry: entry }) : null
    }

    function openSoundsPage(from) {
        const navigator = Navigation.of(from)
        const route = navigator ? navigator.pushPage(soundsPageUrl, "TheftAlarm", { texts: texts, feature: feature })
                                : null
        track("TheftAlarmSoundTileClicked")
        return route
    }

    // The tutorial unless it was completed (always with `showAnyway`); `then` runs once the
    // sheet has closed, however it closed, after a completion has been recorded.
    function showTutorial(from, showAnyway, then) {
        if (!feature || (feature.tutorialCompleted && !showAnyway)) {
            if (then) then()
            return null
        }
        tutorialFirstTime = !feature.tutorialCompleted
        const route = Dialogs.showRoundedModalBottomSheet(from, tutorialSheet)
        if (!route) {
            if (then) then()
            return null
        }
        route.whenCompleted(screens, function(result) {
            if (result !== true) {
                if (then) then()
                return
            }
            const recorded = feature.setTutorialCompleted()
            recorded.whenSettled(screens, function() { if (then) then() })
        })
        return route
    }

    // The announcement, once per installation: recorded before the sheet opens 1 s later.
    function showAnnouncementIfNeeded(from) {
        if (!feature || feature.announcementShown) return
        feature.setAnnouncementShown()
        announcementTimer.from = from
        announcementTimer.start()
    }

    property bool tutorialFirstTime: true

    property Timer announcementTimer: Timer {
        property Item from: null
        interval: 1000
        onTriggered: if (from) Dialogs.showRoundedModalBottomSheet(from, screens.announcementSheet)
    }

    property Component tutorialSheet: Component {
        TheftAlarmTutorialSheet {
            texts: screens.texts
            feature: screens.feature
            firstTime: screens.tutorialFirstTime
            alwaysOnDisplay: screens.feature ? screens.feature.alwaysOnDisplay : false
        }
    }

    property Component announcementSheet: Component {
        TheftAlarmAnounceScreen {
            texts: screens.texts
            feature: screens.feature
        }
    }
}
