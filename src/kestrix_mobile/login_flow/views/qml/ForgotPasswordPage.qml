import QtQuick
import Kestrix.SharedUi
import Kestrix.LoginFlow as Login
import Kestrix.LoginFlow

// "Forgot your password?": sends a reset code to the address of the flow.
Login.LoginPageScaffold {
    id: page
    objectName: "ForgotPasswordPage"

    property var flow
    readonly property var bloc: flow.bloc
    readonly property var texts: flow.texts

    backAction: function() { page.bloc.navigateToInitial(page.bloc.email) }
    Component.onCompleted: LoginFlowRules.track("ForgotPasswordPageShown")

    KitText {
        width: page.columnWidth
        wrapMode: Text.Wrap
        text: page.texts ? page.texts.loginForgotPasswordTitle : ""
        textStyle: TextStyles.getDarkBold(28)
    }
    Item { width: 1; height: 16 }
    KitText {
        width: page.columnWidth
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: page.texts ? page.texts.loginForgotPasswordSubtitle : ""
        textStyle: TextStyles.getDark(16)
    }
    Item { width: 1; height: 32 }
    Login.EmailFormWidget {
        id: email
        readOnly: true
        initialEmail: page.bloc.email
        primaryError: page.bloc.primaryError
        texts: page.texts
        contactUsAction: page.flow.openEmailSupport
        saveAction: function(address) { page.bloc.navigateToForgotPasswordCode(address) }
    }
    Item { width: 1; height: 20 }
    Login.FilledProgressButton {
        objectName: "loginGetResetCode"
        label: page.texts ? page.texts.loginGetPasswordResetCode : ""
        isLoading: page.bloc.isLoading
        color: "#5CD6C0"
        textStyle: TextStyles.getDarkBold(18)
        onClicked: {
            LoginFlowRules.track("GetPasswordResetButtonPressed")
            if (email.validate()) email.save()
        }
    }
}
