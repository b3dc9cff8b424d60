import QtQuick
import Kestrix.Dashboard

// The feature tiles of the dashboard, top to bottom with 16 points between rows and 8
// between the two tiles of a row:
//   1 setup guides | hidden-app scan      2 anti-theft alarm
//   3 system check | hidden-camera detector   4 unlock catcher
//   5 ad blocker     6 breach monitor | shared-login teaser
// Each feature's tile sits at its row; the virtual-location feature has none. Tiles read
// what they show from `model` and their own state holders, so they redraw on every score
// event of the dashboard. The App hands the tiles in as components in `tiles`, by feature
// (`tiles.sarv`, ...), so this module needs none of the features' modules.
Column {
    id: list
    objectName: "dashboardAreasList"

    property DashboardModel model: null
    property var texts: null
    // The feature tiles by name ("systemCheck", "spyCamDetector", ...), each a Component the
    // App makes over its services; a feature without one (in a test, say) leaves no gap.
    property var tiles: ({})

    readonly property real halfWidth: (width - 8) / 2

    spacing: 16

    // Row 1: setup guides | hidden-app scan, half the list each.
    // Rows span the list, so right-to-left layouts mirror them like the list.
    Row {
        objectName: "dashboardRow1"
        width: list.width
        spacing: 8
        visible: !!list.tiles.antiSpySetup || !!list.tiles.spywareScan

        Loader {
            objectName: "antiSpySetupTile"
            width: list.halfWidth
            visible: item !== null
            sourceComponent: list.tiles.antiSpySetup || null
        }
        Loader {
            objectName: "spywareScanTile"
            width: list.halfWidth
            visible: item !== null
            sourceComponent: list.tiles.spywareScan || null
        }
    }

    // Row 2: the anti-theft alarm, across the row.
    Loader {
        objectName: "theftAlarmTile"
        width: list.width
        visible: item !== null
        sourceComponent: list.tiles.theftAlarm || null
    }

    // Row 3: system check | hidden-camera detector; the tiles share the row equally.
    Row {
        id: row3
        objectName: "dashboardRow3"
        width: list.width
        spacing: 8
        readonly property int tiles: [systemCheckSlot, spyCamDetectorSlot].filter(function(slot) { return slot.item !== null }).length
        readonly property real tileWidth: (width - spacing * Math.max(0, tiles - 1)) / Math.max(1, tiles)
        visible: tiles > 0

        Loader {
            id: systemCheckSlot
            objectName: "systemCheckTileSlot"
            width: row3.tileWidth
            visible: item !== null
            sourceComponent: list.tiles.systemCheck || null
        }
        Loader {
            id: spyCamDetectorSlot
            objectName: "spyCamDetectorTileSlot"
            width: row3.tileWidth
            visible: item !== null
            sourceComponent: list.tiles.spyCamDetector || null
        }
    }

    // Row 4: the unlock catcher, across the list; it changes its height with its state.
    Loader {
        objectName: "unlockCatcherTile"
        width: list.width
        visible: item !== null
        sourceComponent: list.tiles.unlockCatcher || null
    }

    // Row 5: the ad blocker, across the list.
    Loader {
        objectName: "adBlockerTileSlot"
        width: list.width
        visible: item !== null
        sourceComponent: list.tiles.adBlocker || null
    }

    // Row 6: the breach monitor and the shared-login teaser (always there: its
    // repository is part of the core).
    Row {
        objectName: "dashboardRowSarv"
        width: list.width
        spacing: 8
        Loader {
            objectName: "sarvAreaTile"
            width: list.halfWidth
            visible: item !== null
            sourceComponent: list.tiles.sarv || null
        }
        SharedLoginCheckerArea {
            width: list.halfWidth
            texts: list.texts
        }
    }
}
