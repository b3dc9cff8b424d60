import QtQuick
import Qt.labs.lottieqt
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SpywareScan

// The rescan page (route "SpywareRescanPage"): the checking animation over and over and
// "Checking...", without a back button; it closes itself once the rescan has ended and at
// least three seconds have passed.
Item {
    id: page
    objectName: "RescanPage"
    KitTheme.theme: KitThemes.light

    property var routeArguments
    property SpywareScanCubit cubit: null
    property var texts: null

    RescanController {
        cubit: page.cubit
        onFinished: Navigation.of(page).pop()
    }

    ScanAppBar {
        id: bar
        texts: page.texts
        backButtonVisible: false
    }

    Column {
        anchors.centerIn: parent
        spacing: 24

        Item {
            width: 200
            height: 200
            anchors.horizontalCenter: parent.horizontalCenter

            LottieAnimation {
                objectName: "checkingAnimation"
                source: "qrc:/assets/lottie/checking.json"
                autoPlay: true
                loops: LottieAnimation.Infinite
            }
        }

        KitText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.texts ? page.texts.spywareScanChecking : ""
            textStyle: TextStyles.getLightBold(18)
        }
    }
}
