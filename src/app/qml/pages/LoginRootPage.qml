import QtQuick
import Kestrix.App
import Kestrix.Navigation
import Kestrix.LoginFlow as Login

// The sign-in flow over the App's services. Route arguments: isSignUp (start in sign-up
// mode), automaticallyImplyLeading (the back arrow: true when pushed over another page),
// isSignUpFooterVisible. Its state holder lives and closes with this page. A completed
// sign-in changes the account status, whose first screen replaces the flow.
Item {
    id: page
    objectName: "LoginRootPage"

    property var routeArguments
    property var bloc: null

    Component.onCompleted: {
        bloc = AppServices.createLoginBloc(routeArguments !== undefined && routeArguments.isSignUp === true, page)
    }

    // The page is drawn edge to edge in the platform's light look with the kit's font.
    Login.LoginRootView {
        anchors.fill: parent
        bloc: page.bloc
        texts: AppServices.localization.texts
        canGoBack: page.routeArguments !== undefined && page.routeArguments.automaticallyImplyLeading === true
        isSignUpFooterVisible: page.routeArguments === undefined || page.routeArguments.isSignUpFooterVisible !== false
        supportOpener: function(item) { AppServices.openEmailSupport(item) }
        languageOpener: function(item) { AppServices.showLanguageSelector(item) }
        urlOpener: function(url) { AppServices.openUrl(url) }
        backNavigator: function(item) { Navigation.of(item).pop() }
        // The "Sign up" link opens the questionnaire's second page; once that page is closed the
        // sign-in route goes too (a first screen stays: a navigator keeps its last route).
        signUpOpener: function(item) {
            const navigator = Navigation.of(item)
            const questionnaire = navigator.pushPage("qrc:/Kestrix/InAppOnboarding/InAppOnboardingPage2.qml",
                                                     "InAppOnboardingPage2",
                                                     { onboarding: AppServices.inAppOnboarding,
                                                       texts: AppServices.localization.texts })
            questionnaire.whenCompleted(page, function() {
                const own = navigator.routeOf(page)
                if (own) navigator.removeRoute(own)
            })
        }
    }
}
