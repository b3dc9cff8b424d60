import QtQuick

// The application's page background: a linear gradient from #4844D4 to #7249CE running from
// the left edge slightly below the middle to the right edge slightly above it (a tenth of
// the height in all), the end colours held beyond both ends.
Item {
    id: background
    objectName: "gradientBackground"

    readonly property color startColor: "#4844D4"
    readonly property color endColor: "#7249CE"
    // Length of the gradient axis, and how far the band reaches past its ends to cover
    // every corner.
    readonly property real axis: Math.sqrt(width * width + 0.01 * height * height)
    readonly property real reach: Math.sqrt(width * width + height * height)

    clip: true

    Rectangle {
        width: background.axis + 2 * background.reach
        height: 2 * background.reach
        anchors.centerIn: parent
        rotation: Math.atan2(-0.1 * background.height, background.width) * 180 / Math.PI
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: background.reach / Math.max(1, background.axis + 2 * background.reach); color: background.startColor }
            GradientStop { position: 1 - background.reach / Math.max(1, background.axis + 2 * background.reach); color: background.endColor }
        }
    }
}
