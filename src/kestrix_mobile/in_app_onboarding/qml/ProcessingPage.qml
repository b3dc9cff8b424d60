import QtQuick
import Qt.labs.lottieqt
import Kestrix.SharedUi

// A processing page of the onboarding: `text` beside the looping loader, in the middle of the
// page; five seconds after it opens the loader stops and `timeUp` tells the page what to do
// next. The timer goes with the page.
Rectangle {
    id: page

    property string text
    signal timeUp()

    KitTheme.theme: KitThemes.lightNew(width)
    color: KitTheme.theme.scaffoldBackground

    Timer {
        interval: 5000
        running: true
        onTriggered: {
            loader.done = true
            loader.stop()
            page.timeUp()
        }
    }

    Row {
        anchors { centerIn: parent }
        width: parent.width - 180
        spacing: 12

        // The loader is drawn at 100 and shown at half size.
        Item {
            width: 50
            height: 50
            anchors.verticalCenter: parent.verticalCenter
            LottieAnimation {
                id: loader
                anchors.centerIn: parent
                width: 100
                height: 100
                scale: 0.5
                source: "qrc:/assets/lottie/loader.json"
                autoPlay: true
                loops: 1
                // Restarted from the start at each end (an infinite loop count draws nothing
                // with this player) until the page moves on.
                property bool done: false
                onFinished: if (!done) start()
            }
        }
        KitText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 62
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDarkBold(18)
            text: page.text
        }
    }
}
