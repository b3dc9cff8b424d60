import QtQuick
import Kestrix.Dashboard

// The feature tiles of the dashboard, top to bottom with 16 points between rows and 8
// between the two tiles of a row:
//   1 setup guides | hidden-app scan      2 anti-theft alarm
//   3 system check | hidden-camera detector   4 unlock catcher
//   5 ad blocker     6 breach monitor | shared-login teaser
// Each feature adds its tile at its row; the virtual-location feature has none. Tiles read
// what they show from `model` and their own state holders, so they redraw on every score
// event of the dashboard. The tiles themselves come from the App as components in `tiles`,
// by name (`spywareScan`, ...), so the dashboard depends on no feature's module.
Column {
    id: list
    objectName: "dashboardAreasList"

    property DashboardModel model: null
    property var texts: null
    property var tiles: ({})

    spacing: 16

    // Row 1: setup guides | hidden-app scan.
    Row {
        width: list.width
        spacing: 8
        visible: list.tiles.spywareScan !== undefined

        Loader {
            objectName: "spywareScanTile"
            width: (list.width - 8) / 2
            sourceComponent: list.tiles.spywareScan
        }
    }
}
