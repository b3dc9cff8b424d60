import QtQuick
import Qt.labs.lottieqt

// The celebration over an area's completion popup: plays once from its start, then after
// each run waits 8 seconds and plays again, for as long as it is shown.
Item {
    id: block
    objectName: "allDoneLottie"

    LottieAnimation {
        id: animation
        anchors.centerIn: parent
        source: "qrc:/assets/lottie/as_category_done.json"
        autoPlay: true
        loops: 1
        onFinished: pause.restart()
    }
    Timer {
        id: pause
        interval: 8000
        onTriggered: animation.gotoAndPlay(0)
    }
}
