import QtQuick
import Kestrix.SharedUi

// A grey placeholder in the breach card's frame, shimmering while the breaches load.
Rectangle {
    id: card
    objectName: "loadingBreachWidget"

    implicitHeight: 128
    radius: 10
    color: Qt.rgba(1, 1, 1, 0.97)
    border.color: "white"

    Shimmer {
        id: shimmer
        x: 20
        y: 20
        width: card.width - 40
        height: card.height - 40

        ShimmerBar { shimmer: shimmer; width: 48; height: 48; radius: 24 }
        Column {
            x: 72
            spacing: 12
            ShimmerBar { shimmer: shimmer; width: shimmer.width - 72; height: 18 }
            ShimmerBar { shimmer: shimmer; width: (shimmer.width - 72) * 0.8; height: 14 }
            ShimmerBar { shimmer: shimmer; width: (shimmer.width - 72) * 0.6; height: 14 }
        }
    }
}
