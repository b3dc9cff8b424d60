import QtQuick
import Kestrix.App
import Kestrix.Dashboard as Dashboard

// The dashboard's root page over the App's services. The Settings tab stays empty and the
// support tab opens nothing until the settings module, which owns both, exists.
Dashboard.DashboardRootPage {
    rootCubit: AppServices.dashboardRootCubit
    model: AppServices.dashboardModel
    texts: AppServices.localization.texts
    spyCamDetector: AppServices.spyCamDetectorFlow
    signedIn: AppServices.appBloc.statusName === "authenticated"
    signIn: function(navigator) {
        return navigator.pushPage("qrc:/Kestrix/App/pages/LoginRootPage.qml", "LoginRootPage",
                                  { isSignUp: false, automaticallyImplyLeading: true, isSignUpFooterVisible: true })
    }
}
