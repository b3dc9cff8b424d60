import QtQuick
import Kestrix.SharedUi

// A page frame: the theme's scaffold colour, and over it the content on the purple
// gradient. It takes no app bar and does not move for the keyboard.
Item {
    id: scaffold

    default property alias content: background.content

    Rectangle {
        anchors.fill: parent
        color: scaffold.KitTheme.theme.scaffoldBackground
    }

    AppBackground {
        id: background
        objectName: "appBackground"
        anchors.fill: parent
    }
}
