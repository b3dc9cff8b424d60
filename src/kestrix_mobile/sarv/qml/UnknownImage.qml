import QtQuick
import Kestrix.SharedUi

// The breach card's stand-in for a site icon that is missing, loading or failed: a circle
// avatar with a white icon.
Rectangle {
    objectName: "unknownImage"
    radius: width / 2
    color: "#9E9FB5"

    KitIcon {
        anchors.centerIn: parent
        codePoint: 0xE366
        size: 21
        color: "white"
    }
}
