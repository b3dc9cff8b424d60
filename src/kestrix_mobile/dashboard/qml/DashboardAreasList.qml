import QtQuick
import Kestrix.Dashboard
import Kestrix.SpyCamDetector as SpyCamDetector

// The feature tiles of the dashboard, top to bottom with 16 points between rows and 8
// between the two tiles of a row:
//   1 setup guides | hidden-app scan      2 anti-theft alarm
//   3 system check | hidden-camera detector   4 unlock catcher
//   5 ad blocker     6 breach monitor | shared-login teaser
// Each feature adds its tile at its row; the virtual-location feature has none. Tiles read
// what they show from `model` and their own state holders, so they redraw on every score
// event of the dashboard.
Column {
    id: list
    objectName: "dashboardAreasList"

    property DashboardModel model: null
    property var texts: null
    // The hidden-camera detector's way in (a SpyCamDetectorFlow); its tile shows with one.
    property var spyCamDetector: null

    spacing: 16

    // Row 3: system check | hidden-camera detector.
    Row {
        width: list.width
        spacing: 8
        visible: list.spyCamDetector !== null

        SpyCamDetector.SpyCamDetectorArea {
            width: (list.width - 8) / 2
            flow: list.spyCamDetector
            texts: list.texts
        }
    }
}
