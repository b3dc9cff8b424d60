import QtQuick
import Qt.labs.lottieqt
import Kestrix.Navigation
import Kestrix.SharedUi
import "scan_flow_pages.js" as ScanFlow

// The scan flow's processing page: "Processing your results..." beside the looping loader;
// five seconds after it opens it stops the loader and opens the results page, unless it has
// been left meanwhile. The timer goes with the page.
Rectangle {
    id: page
    objectName: "InAppScanFlowPage6"

    property var routeArguments: ({})
    readonly property var onboarding: routeArguments.onboarding || null
    readonly property var scanFlow: routeArguments.scanFlow || null
    readonly property var texts: routeArguments.texts || null

    KitTheme.theme: KitThemes.lightNew(width)
    color: KitTheme.theme.scaffoldBackground

    Component.onCompleted: if (onboarding) onboarding.track("InAppScanFlowPage6Shown")

    Timer {
        interval: 5000
        running: true
        onTriggered: {
            loader.done = true
            loader.stop()
            const navigator = Navigation.of(page)
            if (navigator && navigator.routeOf(page)) ScanFlow.showResults(navigator, page)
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
                // Restarted from the start at each end until the page moves on.
                property bool done: false
                onFinished: if (!done) start()
            }
        }
        KitText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 62
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDarkBold(18)
            text: page.texts ? page.texts.onboarding2Page6Processing : ""
        }
    }
}
