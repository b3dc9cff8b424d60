import QtQuick
import Qt.labs.lottieqt

// The scanning animation of the scanning page and of the onboarding's scan flow, as wide as
// the item: its frames are drawn at the composition size (400 x 500) and scaled to the width,
// which sets the height. Played once, or round and round (restarted at each end) when
// `looping`.
Item {
    id: scan

    property bool looping: false

    height: width * 500 / 400

    LottieAnimation {
        objectName: "scanAnimation"
        width: 400
        height: 500
        transformOrigin: Item.TopLeft
        scale: scan.width / 400
        source: "qrc:/assets/lottie/scan_animation.json"
        autoPlay: true
        loops: 1
        onFinished: if (scan.looping) start()
    }
}
