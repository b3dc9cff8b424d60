import QtQuick

// The soft shadow under a raised surface of corner `radius` at `elevation` (the surface's
// height above the page, in logical pixels), filling this item, which is expected to cover
// the surface. Drawn as a few widening, fading rounded rectangles offset downwards, so it
// needs no shader effects and looks the same on every renderer.
Item {
    id: shadow

    property real radius: 0
    property real elevation: 0
    property color color: "#80000000"

    readonly property int layers: Math.max(0, Math.round(elevation * 2))

    visible: layers > 0

    Repeater {
        model: shadow.layers

        Rectangle {
            required property int index
            // The outermost ring first, so the inner, denser ones lie on top.
            readonly property real spread: shadow.layers - index

            x: -spread
            y: -spread + shadow.elevation / 2
            width: shadow.width + 2 * spread
            height: shadow.height + 2 * spread
            radius: shadow.radius + spread
            color: shadow.color
            // Together about as dark next to the surface as a blurred shadow, fading outwards.
            opacity: 0.4 / shadow.layers
        }
    }
}
