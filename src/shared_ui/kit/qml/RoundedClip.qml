import QtQuick
import Qt5Compat.GraphicalEffects
import Kestrix.SharedUi

// Clips its content to a rectangle with corners of `radius`. Where the renderer runs no
// shader effects (the software renderer) the clip is a plain rectangular one.
Item {
    id: clipper

    property real radius: 0
    readonly property bool rounded: KitEffects.effectsAvailable && radius > 0
    default property alias content: container.data

    clip: true

    Item {
        id: container
        anchors.fill: parent
        layer.enabled: clipper.rounded
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: container.width
                height: container.height
                radius: clipper.radius
            }
        }
    }
}
