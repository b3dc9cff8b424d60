import QtQuick
import Qt.labs.lottieqt

// The welcome animation over the application: "welcome.json" (a white screen on which a
// teal dot grows, then the whole picture fades out) played once at the file's own frame
// rate (45 frames at 30 per second, 1.5 s), centred and scaled to cover the view, at most
// 1000 points high. It hides for good once it has played.
Item {
    id: overlay
    objectName: "welcomeAnimation"
    clip: true

    // The composition's size ("w" and "h" of the file): the player draws the frames at that
    // size from its top-left corner, whatever its own size, so the item is given exactly
    // that size and scaled as a whole.
    readonly property size compositionSize: Qt.size(390, 844)
    readonly property real coverScale: Math.min(Math.max(width / compositionSize.width,
                                                         height / compositionSize.height),
                                                1000 / compositionSize.height)

    LottieAnimation {
        objectName: "welcomePlayer"
        anchors.centerIn: parent
        width: overlay.compositionSize.width
        height: overlay.compositionSize.height
        scale: overlay.coverScale
        source: "qrc:/assets/lottie/welcome.json"
        autoPlay: true
        loops: 0
        onFinished: overlay.visible = false
    }
}
