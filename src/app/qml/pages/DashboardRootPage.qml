import QtQuick
import Kestrix.App
import Kestrix.Dashboard as Dashboard

// The dashboard's root page over the App's services. The Settings tab stays empty until the
// settings module exists; the support tab opens the support sheet.
Dashboard.DashboardRootPage {
    rootCubit: AppServices.dashboardRootCubit
    model: AppServices.dashboardModel
    texts: AppServices.localization.texts
    signedIn: AppServices.appBloc.statusName === "authenticated"
    openEmailSupport: function(navigator) { return AppServices.openEmailSupport(navigator) }
    signIn: function(navigator) {
        return navigator.pushPage("qrc:/Kestrix/App/pages/LoginRootPage.qml", "LoginRootPage",
                                  { isSignUp: false, automaticallyImplyLeading: true, isSignUpFooterVisible: true })
    }
}
