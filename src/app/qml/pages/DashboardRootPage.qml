import QtQuick
import Kestrix.App
import Kestrix.Dashboard as Dashboard
import Kestrix.SpywareScan as SpywareScan

// The dashboard's root page over the App's services. The Settings tab stays empty and the
// support tab opens nothing until the settings module, which owns both, exists.
Dashboard.DashboardRootPage {
    rootCubit: AppServices.dashboardRootCubit
    model: AppServices.dashboardModel
    texts: AppServices.localization.texts
    signedIn: AppServices.appBloc.statusName === "authenticated"
    areaTiles: ({ spywareScan: spywareScanTile })
    signIn: function(navigator) {
        return navigator.pushPage("qrc:/Kestrix/App/pages/LoginRootPage.qml", "LoginRootPage",
                                  { isSignUp: false, automaticallyImplyLeading: true, isSignUpFooterVisible: true })
    }

    Component {
        id: spywareScanTile
        SpywareScan.SpywareScanArea {
            model: AppServices.spywareScanArea
            texts: AppServices.localization.texts
            open: function(navigator) { return AppServices.openSpywareScan(navigator) }
        }
    }
}
