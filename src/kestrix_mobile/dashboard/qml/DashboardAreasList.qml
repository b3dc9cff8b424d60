import QtQuick
import Kestrix.Dashboard

// The feature tiles of the dashboard, top to bottom with 16 points between rows and 8
// between the two tiles of a row:
//   1 setup guides | hidden-app scan      2 anti-theft alarm
//   3 system check | hidden-camera detector   4 unlock catcher
//   5 ad blocker     6 breach monitor | shared-login teaser
// Each feature adds its tile at its row; the virtual-location feature has none. Tiles read
// what they show from `model` and their own state holders, so they redraw on every score
// event of the dashboard. The App hands the tiles in as components in `tiles`, by feature
// (`tiles.sarv`, ...), so this module needs none of the features' modules.
Column {
    id: list
    objectName: "dashboardAreasList"

    property DashboardModel model: null
    property var texts: null
    property var tiles: ({})
    readonly property real halfWidth: (width - 8) / 2

    spacing: 16

    // Row 6: the breach monitor and the shared-login teaser.
    Row {
        objectName: "dashboardRowSarv"
        visible: !!list.tiles.sarv
        spacing: 8
        Loader {
            objectName: "sarvAreaTile"
            width: list.halfWidth
            sourceComponent: list.tiles.sarv || null
        }
    }
}
