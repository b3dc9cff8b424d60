import QtQuick
import Qt.labs.lottieqt
import Kestrix.SharedUi

// The instruction panel (armed): 134 high, the instruction with the small help button at
// its end, and the animation below: from its start when the panel is shown, then 4 s of it
// followed by 5 s still for as long as the panel stays shown; hidden, it rests.
TheftAlarmPanel {
    id: panel
    objectName: "theftAlarmManualPanel"

    property var texts: null
    // The help button: a function without arguments.
    property var help: null

    height: 134

    // The instruction takes the room above the animation, shrinking where its words need it.
    FitText {
        objectName: "theftAlarmInstruction"
        anchors { left: parent.left; right: helpButton.left; rightMargin: 4; top: parent.top
                  bottom: parent.bottom; bottomMargin: animation.height * animation.scale + 4 }
        textStyle: TextStyles.getDark(12)
        text: panel.texts ? panel.texts.theftAlarmManualInstruction : ""
    }
    RoundIconButton {
        id: helpButton
        objectName: "theftAlarmHelp"
        anchors { right: parent.right; top: parent.top }
        diameter: 24
        iconSize: 16
        background: "#1E1B4D"
        codePoint: 0xF0555
        action: panel.help
    }

    LottieAnimation {
        id: animation
        objectName: "theftAlarmAnimation"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        scale: Math.min(panel.contentWidth / 300, 56 / 120)
        transformOrigin: Item.Bottom
        source: "qrc:/assets/lottie/theft_alarm_dashboard.json"
        autoPlay: false
        loops: 1
        onFinished: cycle.finished()
    }
    AnimationCycle {
        id: cycle
        objectName: "theftAlarmAnimationCycle"
        shown: panel.visible && animation.status === LottieAnimation.Ready
        pause: 5000
        // Later, so that a play as the animation becomes ready finds its renderer set up.
        onPlay: Qt.callLater(animation.gotoAndPlay, 0)
        onStop: animation.stop()
    }
}
