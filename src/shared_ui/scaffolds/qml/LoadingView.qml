import QtQuick
import Kestrix.SharedUi

// An overlay that fills its parent with the loading style's background colour (the
// colour scheme's primary colour at 50 % without one) and the kit's spinner in the
// centre. Place it last in the parent, over what it covers.
Rectangle {
    id: view

    readonly property var loadingStyle: view.KitTheme.shared.loadingView

    function halfPrimary(primary) {
        return Qt.rgba(primary.r, primary.g, primary.b, 0.5)
    }

    anchors.fill: parent
    color: loadingStyle !== undefined ? loadingStyle.backgroundColor
                                      : halfPrimary(view.KitTheme.theme.colorScheme.primary)

    MouseArea {
        anchors.fill: parent
    }

    ProgressWidget {
        objectName: "loadingSpinner"
        anchors.centerIn: parent
    }
}
