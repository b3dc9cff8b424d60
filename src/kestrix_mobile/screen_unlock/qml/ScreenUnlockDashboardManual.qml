import QtQuick
import Qt.labs.lottieqt
import Kestrix.SharedUi
import Kestrix.ScreenUnlock

// The armed tile's instruction card: "Lock your phone without leaving the app", the
// information button (opens the tutorial through `showTutorial`) at the text's top end and
// the lock animation (64 x 64), played from its start when the card is shown and again 5 s
// after each end while it stays shown; hidden, it rests.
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
            autoPlay: false
            loops: 1
            onFinished: cycle.finished()
        }

        AnimationCycle {
            id: cycle
            objectName: "screenUnlockAnimationCycle"
            shown: card.visible && animation.status === LottieAnimation.Ready
            pause: 5000
            // Later, so that a play as the animation becomes ready finds its renderer set up.
            onPlay: Qt.callLater(animation.gotoAndPlay, 0)
            onStop: animation.stop()
        }
    }

    // The instruction takes the card's height beside the information button and the
    // animation, shrinking where its words need it.
    FitText {
        objectName: "screenUnlockInstruction"
        anchors { left: parent.left; right: infoButton.left; top: parent.top; bottom: parent.bottom
                  leftMargin: 10; rightMargin: 2; topMargin: 4; bottomMargin: 4 }
        verticalAlignment: Text.AlignVCenter
        textStyle: TextStyles.getDarkBold(12)
        text: card.texts ? card.texts.screenUnlockLockWithoutLeaving : ""
    }

    RoundIconButton {
        id: infoButton
        objectName: "screenUnlockManualInfo"
        // Into the box's free margin beside the phone the animation draws.
        anchors { right: animationBox.left; rightMargin: -6; top: parent.top; topMargin: 6 }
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
