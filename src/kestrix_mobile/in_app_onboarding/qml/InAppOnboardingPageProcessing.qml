import QtQuick
import Qt.labs.lottieqt
import Kestrix.Navigation
import Kestrix.SharedUi

// "Processing your results..." beside the looping loader; five seconds after it opens the
// page closes itself, which hands control back to the page that opened it. The timer goes
// with the page.
Rectangle {
    id: page
    objectName: "InAppOnboardingPageProcessing"

    property var routeArguments: ({})
    readonly property var onboarding: routeArguments.onboarding || null
    readonly property var texts: routeArguments.texts || null

    KitTheme.theme: KitThemes.lightNew(width)
    color: KitTheme.theme.scaffoldBackground

    Component.onCompleted: if (onboarding) onboarding.track("InAppOnboardingPageProcessingShown")

    Timer {
        interval: 5000
        running: true
        onTriggered: {
            const navigator = Navigation.of(page)
            if (navigator) navigator.removeRoute(navigator.routeOf(page))
        }
    }

    Row {
        anchors { centerIn: parent }
        width: parent.width - 180
        spacing: 12

        LottieAnimation {
            id: loader
            width: 100
            height: 100
            scale: 0.5
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/assets/lottie/loader.json"
            autoPlay: true
            loops: LottieAnimation.Infinite
        }
        KitText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 112
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDarkBold(18)
            text: page.texts ? page.texts.onboardingProcessingResults : ""
        }
    }
}
