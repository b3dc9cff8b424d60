import QtQuick
import Qt.labs.lottieqt
import Kestrix.App
import Kestrix.Navigation

// The root of the App: the first-screen flow, with the welcome animation over it for the
// first 1.5 seconds.
Item {
    id: root
    objectName: "app"

    Navigator {
        id: initialFlow
        objectName: "initialFlow"
        anchors.fill: parent
        Component.onCompleted: AppServices.attachInitialFlow(initialFlow)
    }

    LottieAnimation {
        id: welcome
        objectName: "welcomeAnimation"
        anchors.fill: parent
        source: "qrc:/assets/lottie/welcome.json"
        autoPlay: true
        loops: 0
        onFinished: welcome.visible = false
    }
}
