import QtQuick
import Qt.labs.lottieqt
import Kestrix.SharedUi
import Kestrix.ScreenUnlock

// The armed tile's instruction card: "Lock your phone without leaving the app", the
// information button (opens the tutorial through `showTutorial`) and the lock animation
// (64 x 64), played over 4 s and again 5 s after each end while the card is shown.
Rectangle {
    id: card
    objectName: "screenUnlockManual"

    property var texts: null
    property var showTutorial: null

    radius: 12
    color: "#EEEEFB"

    Item {
        id: animationBox
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 4 }
        width: 64
        height: 64

        LottieAnimation {
            id: animation
            objectName: "screenUnlockAnimation"
            // The composition is 200 x 200; the player draws it at that size.
            anchors.centerIn: parent
            scale: 64 / 200
            source: "qrc:/assets/lottie/unlock_catcher_dashboard.json"
            autoPlay: true
            loops: 1
            onFinished: replay.restart()
        }

        Timer {
            id: replay
            interval: 5000
            onTriggered: animation.gotoAndPlay(0)
        }
    }

    Flow {
        anchors { left: parent.left; right: animationBox.left; verticalCenter: parent.verticalCenter; leftMargin: 10; rightMargin: 4 }
        spacing: 2

        KitText {
            width: Math.min(implicitWidth, parent.width)
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            textStyle: TextStyles.getDarkBold(12)
            text: card.texts ? card.texts.screenUnlockLockWithoutLeaving : ""
        }

        RoundIconButton {
            objectName: "screenUnlockManualInfo"
            diameter: 18
            iconSize: 12
            background: KitColors.navy
            codePoint: 0xE33D
            action: function() {
                ScreenUnlockAnalytics.track("UnlockCatcherDashboardInstructionClicked")
                if (card.showTutorial) card.showTutorial()
            }
        }
    }
}
