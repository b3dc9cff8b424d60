import QtQuick
import Kestrix.SharedUi

// The tutorial's step progress bar: 8 high, fully rounded, filled from the reading start to
// (currentPage + 1) / (pageCount + 1) in the theme's secondary colour over navy at 5 %.
Item {
    id: progress

    property int currentPage: 0
    property int pageCount: 0
    readonly property real value: Math.max(0, Math.min(1, (currentPage + 1) / (pageCount + 1)))

    implicitHeight: 8
    implicitWidth: 200

    RoundedClip {
        anchors.fill: parent
        radius: height / 2

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0x15 / 255, 0x1D / 255, 0x51 / 255, 0.05)
        }

        Rectangle {
            objectName: "tutorialProgressBar"
            // Fills from the start of the line: the right in a mirrored layout.
            anchors.left: parent.left
            width: parent.width * progress.value
            height: parent.height
            color: progress.KitTheme.theme.colorScheme.secondary
        }
    }
}
