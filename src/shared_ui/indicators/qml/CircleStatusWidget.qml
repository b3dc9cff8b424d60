import QtQuick
import Kestrix.SharedUi

// The round status badge of feature tiles: `status` "done" (teal, check), "warning" (the
// theme's on-primary colour, exclamation) or "critical" (red, exclamation); the white icon
// is 6 smaller than the badge.
Rectangle {
    id: badge

    property real size: 24
    property string status: "done"

    width: size
    height: size
    radius: size / 2
    color: status === "done" ? "#5CD6C0"
         : status === "critical" ? "#ED5F59"
         : badge.KitTheme.theme.colorScheme.onPrimary

    KitIcon {
        objectName: "circleStatusIcon"
        anchors.centerIn: parent
        size: badge.size - 6
        color: "white"
        codePoint: badge.status === "done" ? 0xF6D4 : 0xF00C1
    }
}
