import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.LoginFlow as Login
import Kestrix.LoginFlow

// The sign-in flow's root: one screen per state of `bloc` (a screen kept while the state
// stays of its kind), all input ignored while a server step runs, a tap outside the fields
// closing the keyboard, and "Please check your internet connection" as a bar below the
// status bar, at most one at a time, for 3 s.
Item {
    id: rootView
    objectName: "LoginRootView"

    property LoginBloc bloc: null
    property var texts: null
    property bool canGoBack: false
    property bool isSignUpFooterVisible: true
    // Functions of the App: the support sheet, the language sheet, opening a link, leaving
    // the flow (the back arrow), the "Sign up" link of sign-in mode.
    property var supportOpener: null
    property var languageOpener: null
    property var urlOpener: null
    property var backNavigator: null
    property var signUpOpener: null

    function openEmailSupport() { if (typeof supportOpener === "function") supportOpener(rootView) }
    function showLanguageSelector() { if (typeof languageOpener === "function") languageOpener(rootView) }
    function openUrl(url) { if (typeof urlOpener === "function") urlOpener(url) }
    function goBack() { if (typeof backNavigator === "function") backNavigator(rootView) }
    function signUpLink() { if (typeof signUpOpener === "function") signUpOpener(rootView) }

    readonly property string step: bloc ? bloc.step : ""

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    // A tap outside the fields takes the focus (and the keyboard) away.
    MouseArea {
        anchors.fill: parent
        onClicked: rootView.forceActiveFocus()
    }

    Loader {
        id: screen
        objectName: "loginScreen"
        anchors.fill: parent
        enabled: rootView.bloc && !rootView.bloc.isLoading
        sourceComponent: {
            switch (rootView.step) {
            case "initial": return initialPage
            case "enterLoginCode": return loginCodePage
            case "enterForgotPasswordCode": return resetCodePage
            case "loginWithPassword": return passwordPage
            case "forgotPassword": return forgotPasswordPage
            case "newPassword": return newPasswordPage
            default: return null
            }
        }
    }

    // Taps during a server step go nowhere.
    MouseArea {
        objectName: "loginInputBlocker"
        anchors.fill: parent
        visible: rootView.bloc && rootView.bloc.isLoading
    }

    Rectangle {
        id: snackBar
        objectName: "loginNoInternet"
        visible: false
        x: 20
        y: ScreenLayout.topPadding
        width: parent.width - 40
        height: snackText.implicitHeight + 28
        radius: 12
        color: "#151D51"

        KitText {
            id: snackText
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 64
            wrapMode: Text.Wrap
            text: rootView.texts ? rootView.texts.loginNoInternet : ""
            textStyle: TextStyles.getLight(16)
        }
        KitIcon {
            objectName: "loginNoInternetClose"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            codePoint: 0xEF28
            size: 24
            MouseArea {
                anchors.fill: parent
                onClicked: snackBar.visible = false
            }
        }
        Timer {
            running: snackBar.visible
            interval: 3000
            onTriggered: snackBar.visible = false
        }
    }

    Connections {
        target: rootView.bloc
        function onStateChanged() {
            if (rootView.bloc.primaryError === "noInternet" && !snackBar.visible) snackBar.visible = true
        }
    }

    Component { id: initialPage; Login.LoginInitialPage { flow: rootView } }
    Component { id: loginCodePage; Login.EnterCodePage { flow: rootView } }
    Component { id: resetCodePage; Login.EnterCodePage { flow: rootView; reset: true } }
    Component { id: passwordPage; Login.EmailPasswordPage { flow: rootView } }
    Component { id: forgotPasswordPage; Login.ForgotPasswordPage { flow: rootView } }
    Component { id: newPasswordPage; Login.NewPasswordPage { flow: rootView } }
}
