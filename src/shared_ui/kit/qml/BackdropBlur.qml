import QtQuick
import Qt5Compat.GraphicalEffects
import Kestrix.SharedUi

// A blurred picture of `source` (Gaussian, `sigma` logical pixels) under a tint of `tint`,
// filling this item, which is expected to cover the same area as `source`. Where the
// renderer runs no shader effects only the tint is drawn, with corners of `radius`: a
// RoundedClip around it then clips to a plain rectangle, and the tint keeps the shape.
Item {
    id: backdrop

    property Item source: null
    property real sigma: 0
    property color tint: "transparent"
    property real radius: 0
    readonly property bool blurs: KitEffects.effectsAvailable && source !== null && sigma > 0

    ShaderEffectSource {
        id: snapshot
        anchors.fill: parent
        sourceItem: backdrop.blurs ? backdrop.source : null
        visible: false
    }

    GaussianBlur {
        anchors.fill: parent
        visible: backdrop.blurs
        source: snapshot
        deviation: backdrop.sigma
        radius: Math.min(32, Math.ceil(backdrop.sigma * 2))
        samples: 1 + 2 * radius
    }

    Rectangle {
        objectName: "backdropTint"
        anchors.fill: parent
        radius: backdrop.radius
        color: backdrop.tint
    }
}
