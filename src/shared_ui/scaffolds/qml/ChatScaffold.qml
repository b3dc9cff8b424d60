import QtQuick
import Kestrix.SharedUi

// A page with a TransparentAppBar (no title, back button shown, `appBarActions`) and the
// body below `topInset`; the body extends behind the bar, so an inset of 0 starts it at
// the top edge. It does not move for the keyboard.
Item {
    id: scaffold

    property real topInset: 0
    property alias appBarActions: appBar.actions
    default property alias body: bodyArea.data

    Rectangle {
        anchors.fill: parent
        color: scaffold.KitTheme.theme.scaffoldBackground
    }

    Item {
        id: bodyArea
        objectName: "chatScaffoldBody"
        anchors { fill: parent; topMargin: scaffold.topInset }
    }

    TransparentAppBar {
        id: appBar
        objectName: "chatScaffoldAppBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        actionsInset: 16
    }
}
