import QtQuick
import Kestrix.SharedUi
import Kestrix.LoginFlow as Login
import Kestrix.LoginFlow

// "Enter a new password" after an accepted reset code; the rules must hold before it goes out.
Login.LoginPageScaffold {
    id: page
    objectName: "NewPasswordPage"

    property var flow
    readonly property var bloc: flow.bloc
    readonly property var texts: flow.texts

    backAction: function() { page.bloc.navigateToInitial(page.bloc.email) }
    Component.onCompleted: LoginFlowRules.track("NewPasswordPageShown")

    KitText {
        width: page.columnWidth
        wrapMode: Text.Wrap
        text: page.texts ? page.texts.loginNewPasswordTitle : ""
        textStyle: TextStyles.getDarkBold(28)
    }
    Item { width: 1; height: 20 }
    Login.PasswordFormWidget {
        id: password
        showRules: true
        texts: page.texts
    }
    Item { width: 1; height: 20 }
    Login.FilledProgressButton {
        objectName: "loginNewPasswordSubmit"
        label: page.texts ? page.texts.loginLogInTitle : ""
        isLoading: page.bloc.isLoading
        color: "#5CD6C0"
        textStyle: TextStyles.getDarkBold(18)
        onClicked: {
            if (password.validate()) {
                LoginFlowRules.track("NewPasswordLoginButtonPressed")
                page.bloc.resetPassword(password.enteredPassword, page.bloc.code)
            } else {
                LoginFlowRules.track("NewPasswordNotValidButtonPressed")
            }
        }
    }
}
