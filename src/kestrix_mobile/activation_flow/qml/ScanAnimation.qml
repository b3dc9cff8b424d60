import QtQuick
import Qt.labs.lottieqt

// The scanning animation of the scanning page and of the onboarding's scan flow, as wide as
// the item: its frames are drawn at the composition size (400 x 500) and scaled to the width,
// which sets the height. Played once, or round and round (restarted at each end) when
// `looping`; one play lasts `duration` milliseconds when it is set (the frames are played at
// the rate that fits them into it), else the animation's own length.
Item {
    id: scan

    property bool looping: false
    property int duration: 0

    height: width * 500 / 400

    LottieAnimation {
        id: lottie
        objectName: "scanAnimation"
        width: 400
        height: 500
        transformOrigin: Item.TopLeft
        scale: scan.width / 400
        source: "qrc:/assets/lottie/scan_animation.json"
        autoPlay: true
        loops: 1
        onFinished: if (scan.looping) start()
        onStatusChanged: if (status === LottieAnimation.Ready) scan.fitDuration()
    }

    onDurationChanged: if (lottie.status === LottieAnimation.Ready) fitDuration()

    function fitDuration() {
        if (duration > 0) lottie.frameRate = Math.max(1, Math.round((lottie.endFrame - lottie.startFrame) * 1000 / duration))
    }
}
