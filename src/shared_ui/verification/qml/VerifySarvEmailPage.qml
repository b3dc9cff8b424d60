import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The page on which a monitored address is verified by the code e-mailed to it: the
// title, an optional note under it (why the code is asked for), the explanations with the
// address, the code entry and the resend section, kept out of the side and bottom insets.
// `verified` is emitted for an accepted code, before `refreshAfterVerification` (a
// function, not awaited) runs.
ChatScaffold {
    id: page

    property var model: null
    property string title
    property string note
    property var texts: null
    property var refreshAfterVerification: null
    readonly property alias controller: controller

    // The explanations are dimmed only as far as they stay readable (4.5:1) on both ends of
    // the purple page gradient.
    readonly property real secondaryOpacity: 0.85

    signal verified()

    topInset: ScreenLayout.topPadding + 10
    safeAreaEdges: Qt.LeftEdge | Qt.RightEdge | Qt.BottomEdge

    VerifyEmailPageController {
        id: controller
        model: page.model
        refreshAfterVerification: page.refreshAfterVerification
        onVerified: page.verified()
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32

        Column {
            id: upper
            anchors { top: parent.top; left: parent.left; right: parent.right }

            KitText {
                objectName: "verifyTitle"
                width: parent.width
                leftPadding: 32
                rightPadding: 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLightBold(28)
                text: page.title
            }
            Item { width: 1; height: 12; visible: page.note !== "" }
            KitText {
                objectName: "verifyNote"
                visible: page.note !== ""
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLight(16, page.secondaryOpacity)
                text: page.note
            }
            Item { width: 1; height: 28 }
            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLight(16, page.secondaryOpacity)
                text: page.texts ? page.texts.controlsEnterVerificationCode : ""
            }
            Item { width: 1; height: 8 }
            KitText {
                objectName: "verifyEmail"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLightBold(16)
                text: page.model ? page.model.email : ""
            }
            Item { width: 1; height: 8 }
            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLight(16, page.secondaryOpacity)
                text: page.texts ? page.texts.controlsCheckSpamFolder : ""
            }
            Item { width: 1; height: 100 }
            VerifyCodeWidget {
                objectName: "verifyCode"
                width: parent.width
                texts: page.texts
                verifier: controller
            }
        }

        ResendSection {
            objectName: "resendSection"
            anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
            model: page.model
            texts: page.texts
        }
    }
}
