import QtQuick
import Kestrix.SharedUi

// A pale (#F2F2FB) page whose app bar turns from transparent to purple #483FDD over the
// first 60 points of vertical scrolling of any scrollable in the body (nested ones
// included); horizontal scrolling leaves it alone and is passed on to listeners above.
// The body extends behind the bar, whose title and back arrow are drawn for the body's top,
// `headerColor` (the purple header of the pages that use it). The body keeps out of the
// safe-area insets of `safeAreaEdges` (none unless a page names them, see SafeArea).
Item {
    id: scaffold

    property color headerColor: "#483FDD"
    property alias safeAreaEdges: bodyArea.edges
    default property alias body: bodyArea.content
    readonly property color appBarColor: listener.color
    // How far the app bar reaches down from the page's top (the top inset and its toolbar).
    readonly property real appBarHeight: appBar.height

    Rectangle {
        anchors.fill: parent
        color: "#F2F2FB"
    }

    AppBarColorListener {
        id: listener
        objectName: "appBarScrollListener"
        anchors.fill: parent

        SafeArea {
            id: bodyArea
            anchors.fill: parent
            edges: 0
        }
    }

    TransparentAppBar {
        id: appBar
        objectName: "animatedAppBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        backgroundColor: listener.color
        surfaceColor: scaffold.headerColor
    }
}
