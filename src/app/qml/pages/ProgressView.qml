import QtQuick
import QtQuick.Controls.Basic

// Shown while the account is signing in or being deleted.
Item {
    objectName: "ProgressView"
    property var routeArguments

    BusyIndicator {
        objectName: "progressIndicator"
        anchors.centerIn: parent
        width: 48
        height: 48
        running: true
    }
}
