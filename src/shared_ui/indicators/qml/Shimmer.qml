import QtQuick

// The shimmer of loading placeholders: a light band that sweeps from left to right over
// the ShimmerBar items drawn inside it, once every `period` milliseconds. The bars take
// their grey from `baseColor` and the band's centre from `highlightColor`; every bar reads
// the band's place in this item's coordinates, so the sweep runs across them as one.
Item {
    id: shimmer

    property color baseColor: Qt.rgba(0.62, 0.62, 0.62, 0.5)
    property color highlightColor: "#EEEEEE"
    property int period: 1500
    // 0 when the band stands left of the item, 1 when it has left it on the right.
    property real phase: 0
    readonly property real bandWidth: Math.max(40, width / 2)

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: shimmer.period
        loops: Animation.Infinite
        running: shimmer.visible
    }
}
