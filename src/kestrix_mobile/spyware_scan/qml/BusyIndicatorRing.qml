import QtQuick
import Kestrix.SharedUi

// A small spinning arc, 20 square with a 2-point stroke.
Canvas {
    id: ring

    width: 20
    height: 20

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.lineWidth = 2
        ctx.strokeStyle = KitColors.purple
        ctx.beginPath()
        ctx.arc(10, 10, 8, 0, Math.PI * 1.5)
        ctx.stroke()
    }

    RotationAnimation on rotation {
        running: ring.visible
        from: 0; to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
