import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The scan pages' app bar: the feature's name, the back button unless `backButtonVisible`
// is false (with `review`, an AppReview, the result pages' back button that may ask for a
// rating, source "SpywareScan"), and, when `showTutorial` is given, the small round info button that calls it
// with the navigator (the App's opens the tutorial without "Scan now" and sends
// "SpywareScanInstructionClicked").
TransparentAppBar {
    id: bar

    property var texts: null
    property var showTutorial: null
    property var review: null

    text: texts ? texts.featureNameSpywareScan : ""
    backButtonVisible: review === null

    // Loaded by address: the review module is the App's, which tests of this page may leave out.
    Loader {
        parent: bar
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 4; bottomMargin: 4 }
        active: bar.review !== null && bar.navigator !== null && bar.navigator.canPop
        source: "qrc:/Kestrix/Review/AppReviewBackButton.qml"
        onLoaded: {
            item.review = bar.review
            item.source = "SpywareScan"
        }
    }

    Item {
        width: 56
        height: 56
        visible: typeof bar.showTutorial === "function"

        Rectangle {
            objectName: "spywareScanInfoButton"
            anchors.centerIn: parent
            width: 28
            height: 28
            radius: 14
            color: Qt.rgba(0x27 / 255, 0x23 / 255, 0x5E / 255, 0.3)

            KitIcon {
                anchors.centerIn: parent
                codePoint: 0xE33D
                size: 18
                color: "#FFFFFF"
            }

            MouseArea {
                anchors.fill: parent
                onClicked: bar.showTutorial(Navigation.of(bar))
            }
        }
    }
}
