import QtQuick
import Kestrix.SharedUi

// The tile's looping picture, 120 x 120 in the row's colour: a phone with a ring that sweeps
// round once over 15 seconds, then rests 5 seconds before it plays again from the start. A
// drawn stand-in for the feature's vector animations.
Item {
    id: animation

    property color color: "#009796"
    property real progress: 0

    implicitWidth: 120
    implicitHeight: 120

    SequentialAnimation on progress {
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 15000 }
        PauseAnimation { duration: 5000 }
    }

    Canvas {
        id: canvas
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        property real progress: animation.progress
        onProgressChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            const s = width / 120
            ctx.reset()
            ctx.lineWidth = 6 * s
            ctx.strokeStyle = Qt.rgba(animation.color.r, animation.color.g, animation.color.b, 0.25)
            ctx.beginPath(); ctx.arc(60 * s, 60 * s, 52 * s, 0, 2 * Math.PI); ctx.stroke()
            ctx.strokeStyle = animation.color
            ctx.beginPath(); ctx.arc(60 * s, 60 * s, 52 * s, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * Math.max(0.02, progress)); ctx.stroke()
            ctx.fillStyle = animation.color
            ctx.beginPath(); ctx.roundedRect(42 * s, 28 * s, 36 * s, 64 * s, 8 * s, 8 * s); ctx.fill()
            ctx.fillStyle = "white"
            ctx.beginPath(); ctx.roundedRect(47 * s, 36 * s, 26 * s, 46 * s, 3 * s, 3 * s); ctx.fill()
        }
    }
}
