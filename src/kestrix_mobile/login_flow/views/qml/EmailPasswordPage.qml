import QtQuick
import QtQuick.Controls.Basic
import Kestrix.SharedUi
import Kestrix.LoginFlow as Login
import Kestrix.LoginFlow

// The e-mail and password page of the review address: sign in, or create a password.
Login.LoginPageScaffold {
    id: page
    objectName: "EmailPasswordPage"

    property var flow
    readonly property var bloc: flow.bloc
    readonly property var texts: flow.texts
    readonly property bool isSignUp: bloc.isSignUp
    readonly property bool invalidPassword: !isSignUp && bloc.primaryError === "invalidEmailOrPassword"

    function submit() {
        const emailValid = email.validate()
        const passwordValid = password.validate()
        if (emailValid && passwordValid) {
            LoginFlowRules.track(isSignUp ? "SignUpWithPasswordButtonPressed" : "LogInWithPasswordButtonPressed")
            bloc.loginWithPassword(email.text, password.enteredPassword)
        } else {
            LoginFlowRules.track(isSignUp ? "SignUpWithPasswordNotValidButtonPressed"
                                          : "LogInWithPasswordNotValidButtonPressed")
        }
    }

    backAction: function() { page.bloc.navigateToInitial(page.bloc.email) }
    Component.onCompleted: LoginFlowRules.track(isSignUp ? "SignUpWithPasswordPageShown" : "LogInWithPasswordPageShown")

    KitText {
        width: page.columnWidth
        wrapMode: Text.Wrap
        text: page.texts ? (page.isSignUp ? page.texts.loginCreatePasswordTitle : page.texts.loginLogInTitle) : ""
        textStyle: TextStyles.getDarkBold(28)
    }
    Item { width: 1; height: 32 }
    Login.EmailFormWidget {
        id: email
        initialEmail: page.bloc.email
        readOnly: page.isSignUp
        primaryError: page.invalidPassword ? "" : page.bloc.primaryError
        texts: page.texts
        contactUsAction: page.flow.openEmailSupport
        tryLoggingInAction: function() { page.bloc.toggleLoginSignUp() }
    }
    Item { width: 1; height: 16 }
    Login.PasswordFormWidget {
        id: password
        showRules: page.isSignUp
        showInvalidPasswordError: page.invalidPassword
        texts: page.texts
    }
    Item { width: 1; height: 20 }
    Login.FilledProgressButton {
        objectName: "loginPasswordSubmit"
        label: page.texts ? (page.isSignUp ? page.texts.loginSignUpTitle : page.texts.loginLogInTitle) : ""
        isLoading: page.bloc.isLoading
        color: "#5CD6C0"
        textStyle: TextStyles.getDarkBold(18)
        onClicked: page.submit()
    }
    Button {
        objectName: "loginForgotPassword"
        visible: !page.isSignUp
        anchors.horizontalCenter: parent.horizontalCenter
        background: null
        contentItem: KitText {
            text: page.texts ? page.texts.loginForgotPasswordTitle : ""
            textStyle: page.linkStyle
        }
        onClicked: {
            LoginFlowRules.track("ForgotPasswordButtonPressed")
            page.bloc.navigateToForgotPassword(page.bloc.email)
        }
    }
}
