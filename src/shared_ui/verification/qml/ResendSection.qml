import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The resend part of VerifySarvEmailPage: "No code?" or the countdown (once its first value
// has come), and the Resend button (analytics name "ResendCode"), above the bottom padding
// of the screen.
Column {
    id: section

    property var model: null
    property var texts: null
    readonly property alias controller: controller

    spacing: 0

    ResendController {
        id: controller
        model: section.model
    }

    KitText {
        objectName: "resendLabel"
        width: section.width
        horizontalAlignment: Text.AlignHCenter
        textStyle: TextStyles.getLightBold(16)
        text: !section.texts ? ""
              : controller.canResend || controller.seconds === undefined ? section.texts.controlsNoCode
              : section.texts.controlsNoCodeResend(controller.seconds)
    }

    Item { width: 1; height: 11 }

    RoundedStateFullButton {
        objectName: "resendButton"
        anchors.horizontalCenter: parent.horizontalCenter
        analyticsName: "ResendCode"
        text: section.texts ? section.texts.controlsResend : ""
        buttonState: controller.buttonState
        action: function(navigator) { controller.press() }
    }

    Item { width: 1; height: ScreenLayout.bottomPadding }
}
