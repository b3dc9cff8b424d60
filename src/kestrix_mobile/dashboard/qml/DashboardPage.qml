import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Dashboard

// The dashboard (the Home tab): under the status bar the score card with its details
// button, the sign-in card while the user is not signed in, and the feature tiles, in a
// list with 16 points of side margin and room for the bottom bar at its end. "DashboardOpened"
// is sent when the page is shown and again when a change of state redraws it.
Item {
    id: page
    objectName: "DashboardPage"

    property DashboardModel model: null
    property var texts: null
    property bool signedIn: true
    // Opens the sign-in flow: a function of the navigator.
    property var signIn: null
    // The feature tiles by name, for the tile list.
    property var tiles: ({})

    Component.onCompleted: if (model) model.trackOpened()
    onSignedInChanged: if (model) model.trackOpened()

    Flickable {
        objectName: "dashboardList"
        anchors.fill: parent
        // The list ends 18 above the bottom bar, which floats 62 high, 6 above the screen's
        // bottom space.
        contentHeight: column.height + ScreenLayout.bottomSpace + 6 + 62 + 18
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 16
            width: parent.width - 32

            Item { width: 1; height: ScreenLayout.topPadding }

            ScoreStatus {
                width: parent.width
                score: page.model ? page.model.score : 0
                showsDetails: true
                texts: page.texts
            }

            Item { width: 1; height: 16; visible: !page.signedIn }

            LogInWidget {
                width: parent.width
                visible: !page.signedIn
                texts: page.texts
                signIn: page.signIn
            }

            Item { width: 1; height: 16 }

            DashboardAreasList {
                width: parent.width
                model: page.model
                texts: page.texts
                tiles: page.tiles
            }

            Item { width: 1; height: 16 }
        }
    }
}
