import QtQuick
import Kestrix.SharedUi
import Kestrix.LoginFlow as Login
import Kestrix.LoginFlow

// The e-mail entry: "Log in" or "Sign up" with code. The review address takes the password
// road; every other address the code road. Nothing is sent before the address checks out.
// The footer's links switch between the two: "Sign up" in sign-in mode, "Log in" in sign-up
// mode (beside the legal text). A switch starts the other mode's page clean: the typed
// address stays, no error of the other mode shows, and the page counts as shown.
Login.LoginPageScaffold {
    id: page
    objectName: "LoginInitialPage"

    property var flow
    readonly property var bloc: flow.bloc
    readonly property var texts: flow.texts
    readonly property bool isSignUp: bloc.isSignUp

    function trackShown() {
        LoginFlowRules.track(isSignUp ? "SignUpInitialPageShown" : "LogInInitialPageShown")
    }

    function submit() {
        LoginFlowRules.track(isSignUp ? "SignUpWithCodeButtonPressed" : "LogInWithCodeButtonPressed")
        if (!email.validate()) return
        const address = email.text
        if (LoginFlowRules.isReviewAddress(address)) bloc.navigateToLoginPassword(address)
        else bloc.navigateToEnterCode(address)
    }

    enabled: !bloc.isPasswordLoading && !bloc.isCodeLoading
    backAction: flow.canGoBack ? flow.goBack : null
    languageAction: flow.showLanguageSelector
    languageTooltip: texts ? texts.settingsLanguageLabel : ""
    Component.onCompleted: trackShown()

    Connections {
        target: page.bloc
        // A sign-up that meets an existing account turns to sign-in while its code is on the
        // way (loading): the code page follows, this page is not shown anew.
        function onIsSignUpChanged() {
            if (page.bloc.isLoading) return
            email.clearCheck()
            page.trackShown()
        }
    }

    KitText {
        objectName: "loginTitle"
        width: page.columnWidth
        wrapMode: Text.Wrap
        text: page.texts ? (page.isSignUp ? page.texts.loginSignUpTitle : page.texts.loginLogInTitle) : ""
        textStyle: TextStyles.getDarkBold(28)
    }
    Item { width: 1; height: 32 }
    Login.EmailFormWidget {
        id: email
        initialEmail: page.bloc.email
        primaryError: page.bloc.primaryError
        texts: page.texts
        contactUsAction: page.flow.openEmailSupport
        tryLoggingInAction: function() { page.bloc.toggleLoginSignUp() }
    }
    Item { width: 1; height: 24 }
    Login.FilledProgressButton {
        objectName: "loginSubmitButton"
        label: page.texts ? (page.isSignUp ? page.texts.loginSignUpWithCode : page.texts.loginLogInWithCode) : ""
        isLoading: page.bloc.isCodeLoading
        color: "#483FDD"
        textStyle: TextStyles.getLightBold(18)
        onClicked: page.submit()
    }
    Item { width: 1; height: 16 }
    Row {
        visible: page.flow.isSignUpFooterVisible && !page.isSignUp
        anchors.horizontalCenter: parent.horizontalCenter

        KitText {
            text: page.texts ? page.texts.loginNoAccountQuestion : ""
            textStyle: TextStyles.getDark(16)
        }
        KitText {
            objectName: "loginSignUpLink"
            text: page.texts ? page.texts.loginSignUpTitle : ""
            textStyle: page.linkStyle

            MouseArea {
                anchors.fill: parent
                onClicked: page.flow.signUpLink()
            }
        }
    }
    Login.LegalText {
        visible: page.flow.isSignUpFooterVisible && page.isSignUp
        texts: page.texts
        openUrl: page.flow.openUrl
    }
    Item { visible: page.flow.isSignUpFooterVisible && page.isSignUp; width: 1; height: 16 }
    Row {
        visible: page.flow.isSignUpFooterVisible && page.isSignUp
        anchors.horizontalCenter: parent.horizontalCenter

        KitText {
            text: page.texts ? page.texts.loginHaveAccountQuestion : ""
            textStyle: TextStyles.getDark(16)
        }
        KitText {
            objectName: "loginLogInLink"
            text: page.texts ? page.texts.loginLogInTitle : ""
            textStyle: page.linkStyle

            MouseArea {
                anchors.fill: parent
                onClicked: page.bloc.toggleLoginSignUp()
            }
        }
    }
}
