import QtQuick

// One grey bar of a loading placeholder inside a Shimmer: base grey with 2-point rounded
// corners, the shimmer's band passing over it.
Rectangle {
    id: bar

    property Item shimmer: null
    // Where this bar starts in the shimmer's coordinates, read once it is laid out.
    property real offsetInShimmer: 0

    radius: 2
    clip: true
    color: shimmer ? shimmer.baseColor : Qt.rgba(0.62, 0.62, 0.62, 0.5)

    function placeInShimmer() {
        if (shimmer) offsetInShimmer = bar.mapToItem(shimmer, 0, 0).x
    }
    Component.onCompleted: placeInShimmer()
    onXChanged: placeInShimmer()
    onWidthChanged: placeInShimmer()

    Rectangle {
        objectName: "shimmerBand"
        visible: bar.shimmer !== null
        width: bar.shimmer ? bar.shimmer.bandWidth : 0
        height: bar.height
        x: bar.shimmer ? bar.shimmer.phase * (bar.shimmer.width + width) - width - bar.offsetInShimmer : 0
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: bar.shimmer ? bar.shimmer.highlightColor : "transparent" }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
