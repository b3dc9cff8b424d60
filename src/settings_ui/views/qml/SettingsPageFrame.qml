import QtQuick
import Kestrix.SharedUi

// The frame of a settings page: the surface-coloured page with its app bar (the title in
// the title style, the back arrow in `foregroundColor` while the router can go back) and
// the content below it, inset 12 at the start, 24 on top and 24 at the end.
Rectangle {
    id: frame

    property string title
    property var look
    property color foregroundColor: KitTheme.theme.appBarForeground
    default property alias content: body.data
    readonly property alias appBar: bar

    color: KitTheme.theme.scaffoldBackground

    TransparentAppBar {
        id: bar
        objectName: "settingsAppBar"
        text: frame.title
        titleStyle: frame.look.titleStyle
        foregroundColor: frame.foregroundColor
    }

    Item {
        id: body
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}
