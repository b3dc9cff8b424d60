import QtQuick
import Kestrix.SharedUi

// A white icon, 16 points large, in a circle of `color` `size` across.
Rectangle {
    id: roundIcon

    property real size: 24
    property int codePoint: 0

    width: size
    height: size
    radius: size / 2

    KitIcon {
        objectName: "roundIconGlyph"
        anchors.centerIn: parent
        codePoint: roundIcon.codePoint
        size: 16
        color: "white"
    }
}
