import QtQuick
import Kestrix.App
import Kestrix.Navigation
import Kestrix.SharedUi

// Stands in for the sign-in flow until it is built: an e-mail address and a password, then
// log in or sign up. A success changes the account status, which replaces this screen.
Item {
    id: page
    objectName: "LoginRootPage"
    property var routeArguments
    property bool signUpMode: routeArguments !== undefined && routeArguments.isSignUp === true
    readonly property var texts: AppServices.localization.texts
    readonly property var session: AppServices.passwordSignIn

    function errorText(error) {
        switch (error) {
        case "": return undefined
        case "emailNotFound": return texts.loginEmailNotFoundError
        case "emailAlreadyInUse": return texts.loginEmailTakenError
        case "invalidEmailOrPassword": return texts.loginInvalidPasswordError
        case "noInternet": return texts.loginNoInternet
        default: return texts.loginSomethingWentWrongError
        }
    }

    function submit() {
        if (page.signUpMode) page.session.signUp(email.text.trim(), password.text)
        else page.session.signIn(email.text.trim(), password.text)
    }

    // The page is drawn edge to edge; its content stays below the status bar.
    Item {
        id: safeArea
        anchors.fill: parent
        anchors.topMargin: ScreenLayout.topPadding
    }

    Column {
        anchors.centerIn: safeArea
        width: Math.min(parent.width - 32, 344)
        spacing: 16

        KitText {
            objectName: "loginTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.signUpMode ? page.texts.loginSignUpTitle : page.texts.loginLogInTitle
            textStyle: TextStyles.getLightBold(28)
        }
        RoundedTextFormField {
            id: email
            objectName: "loginEmailField"
            width: parent.width
            hintText: page.texts.loginEmailHint
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onSubmitted: password.focusField()
        }
        RoundedTextFormField {
            id: password
            objectName: "loginPasswordField"
            width: parent.width
            hintText: page.texts.loginPasswordHint
            echoMode: TextInput.Password
            errorText: page.errorText(page.session.error)
            onSubmitted: page.submit()
        }
        RoundedTextButton {
            objectName: "loginSubmitButton"
            width: parent.width
            text: page.signUpMode ? page.texts.loginSignUpTitle : page.texts.loginLogInTitle
            action: page.session.busy ? null : page.submit
        }
        RoundedTextButton {
            objectName: "loginSwitchModeButton"
            width: parent.width
            style: RoundedButtonStyles.transparent
            text: page.signUpMode ? page.texts.loginLogInTitle : page.texts.loginSignUpTitle
            action: function() { page.signUpMode = !page.signUpMode }
        }
    }
}
