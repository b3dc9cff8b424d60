import QtQuick
import Kestrix.SharedUi

// Shown while the account is signing in or being deleted: the kit's spinner, radius 24, in
// the colour scheme's primary container colour.
Item {
    id: view
    objectName: "ProgressView"
    property var routeArguments

    ProgressWidget {
        objectName: "progressIndicator"
        anchors.centerIn: parent
        radius: 24
        color: view.KitTheme.theme.colorScheme.primaryContainer
    }
}
