import QtQuick
import QtQuick.Controls.Basic
import Kestrix.SharedUi
import Kestrix.LoginFlow as Login
import Kestrix.LoginFlow

// A code page: the four boxes, the resend line (a spinner until the countdown gives a
// value or while loading, then "Resend code in mm:ss", at 0 the "Resend code" button) and
// help. `reset` makes it the password-reset code page (its own events).
Login.LoginPageScaffold {
    id: page

    property var flow
    property bool reset: false
    readonly property var bloc: flow.bloc
    readonly property var texts: flow.texts
    readonly property var countdown: bloc.resendCountdown
    readonly property var secondsLeft: countdown ? countdown.value : undefined

    function codeEntered(code) {
        if (reset) {
            bloc.validateResetPasswordCode(code)
            LoginFlowRules.track("ValidatingResetPasswordCode")
        } else {
            bloc.validateLoginCode(code)
            LoginFlowRules.track("ValidatingLoginCode")
        }
    }
    function resend() {
        if (reset) {
            LoginFlowRules.track("ResendResetPasswordCodeButtonPressed")
            bloc.resendResetPasswordCode()
        } else {
            bloc.resendLoginCode()
            LoginFlowRules.track("ResendLoginCodeButtonPressed")
        }
    }

    objectName: reset ? "ForgotPasswordCodePage" : "LoginCodePage"
    backAction: function() { page.bloc.navigateToInitial(page.bloc.email) }
    Component.onCompleted: LoginFlowRules.track(reset ? "ForgotPasswordCodePageShown" : "LoginCodePageShown")

    KitText {
        width: page.columnWidth
        wrapMode: Text.Wrap
        // The code length in the digits of the countdown below.
        text: page.texts ? page.texts.digits(page.texts.loginEnterCodeTitle) : ""
        textStyle: TextStyles.getDarkBold(28)
    }
    Item { width: 1; height: 16 }
    KitText {
        objectName: "loginCodeSentTo"
        width: page.columnWidth
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        textStyle: TextStyles.getDark(16)
        text: !page.texts ? ""
              : KitMarkup.escaped(page.texts.loginCodeSentPrefix) + "<b>" + KitMarkup.escaped(KitMarkup.isolated(page.bloc.email)) + "</b>"
                + KitMarkup.escaped(page.texts.digits(page.texts.loginCodeSentSuffix))
    }
    Item { width: 1; height: 40 }
    Login.CodeFormWidget {
        texts: page.texts
        isCodeValid: page.bloc.primaryError === "" || page.bloc.primaryError === "noInternet"
        codeEnteredAction: page.codeEntered
    }
    Item {
        objectName: "loginResendLine"
        width: page.columnWidth
        height: resendColumn.implicitHeight + 16

        BusyIndicator {
            objectName: "loginResendProgress"
            visible: page.secondsLeft === undefined || page.bloc.isLoading
            running: visible
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            palette.dark: "#151D51"
        }
        KitText {
            objectName: "loginResendClock"
            visible: page.secondsLeft !== undefined && page.secondsLeft !== 0 && !page.bloc.isLoading
            y: 8
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: visible && page.texts ? page.texts.loginResendCodeIn(page.texts.digits(LoginFlowRules.resendClock(page.secondsLeft)[0]),
                                                                        page.texts.digits(LoginFlowRules.resendClock(page.secondsLeft)[1])) : ""
            textStyle: TextStyles.getDarkBold(18)
        }
        Column {
            id: resendColumn
            visible: page.secondsLeft === 0 && !page.bloc.isLoading
            y: 8
            width: parent.width
            spacing: 16

            Button {
                objectName: "loginResendCode"
                anchors.horizontalCenter: parent.horizontalCenter
                background: null
                contentItem: KitText {
                    text: page.texts ? page.texts.loginResendCode : ""
                    textStyle: page.linkStyle
                }
                onClicked: page.resend()
            }
            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: page.texts ? page.texts.loginCodeCheckSpam : ""
                textStyle: TextStyles.getDark(16, 0.7)
            }
        }
    }
    Item { width: 1; height: 24 }
    Login.ContactSupportWidget {
        texts: page.texts
        openEmailSupport: page.flow.openEmailSupport
    }
    Item { width: 1; height: 10 }
}
