import QtQuick
import Kestrix.SharedUi

// The kit's spinner: an iOS-style activity indicator (twelve fading spokes turning) of
// `radius`, in `color`; both follow the shared theme's loading style, or 24 and the colour
// scheme's primary container colour without one.
Item {
    id: spinner

    readonly property var loadingStyle: spinner.KitTheme.shared.loadingView
    property real radius: loadingStyle !== undefined ? loadingStyle.indicatorRadius : 24
    property color color: loadingStyle !== undefined ? loadingStyle.indicatorColor
                                                     : spinner.KitTheme.theme.colorScheme.primaryContainer
    property int phase: 0

    implicitWidth: 2 * radius
    implicitHeight: 2 * radius

    Repeater {
        model: 12

        Rectangle {
            required property int index
            x: spinner.width / 2 - width / 2
            y: spinner.height / 2 - spinner.radius
            width: spinner.radius / 5
            height: spinner.radius / 2
            radius: width / 2
            color: spinner.color
            opacity: 1 - ((index - spinner.phase + 12) % 12) / 14
            transform: Rotation {
                origin.x: width / 2
                origin.y: spinner.radius
                angle: index * 30
            }
        }
    }

    Timer {
        interval: 83
        repeat: true
        running: spinner.visible
        onTriggered: spinner.phase = (spinner.phase + 1) % 12
    }
}
