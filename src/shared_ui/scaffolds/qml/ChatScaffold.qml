import QtQuick
import Kestrix.SharedUi

// A page with a TransparentAppBar (no title, back button shown, `appBarActions`) and the body
// below `topInset`; the body extends behind the bar, so an inset of 0 starts it at the top
// edge. A heading the body draws in the bar's row keeps `headerMargin` clear at each side, as
// the bar's own title would, so it never meets the back button or the actions. The body keeps
// out of the safe-area insets of `safeAreaEdges` (none unless a page names them, see
// SafeArea). It does not move for the keyboard.
Item {
    id: scaffold

    property real topInset: 0
    property alias safeAreaEdges: bodyArea.edges
    property alias appBarActions: appBar.actions
    readonly property alias headerMargin: appBar.titleMargin
    default property alias body: bodyArea.content

    Rectangle {
        anchors.fill: parent
        color: scaffold.KitTheme.theme.scaffoldBackground
    }

    SafeArea {
        id: bodyArea
        objectName: "chatScaffoldBody"
        edges: 0
        anchors { fill: parent; topMargin: scaffold.topInset }
    }

    TransparentAppBar {
        id: appBar
        objectName: "chatScaffoldAppBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        actionsInset: 16
    }
}
