import QtQuick
import Kestrix.App
import Kestrix.Dashboard as Dashboard
import Kestrix.SystemCheck as SystemCheck
import Kestrix.SpyCamDetector as SpyCamDetector

// The dashboard's root page over the App's services. The Settings tab stays empty and the
// support tab opens nothing until the settings module, which owns both, exists.
Dashboard.DashboardRootPage {
    rootCubit: AppServices.dashboardRootCubit
    model: AppServices.dashboardModel
    texts: AppServices.localization.texts
    tiles: ({
        systemCheck: systemCheckTile,
        spyCamDetector: spyCamDetectorTile
    })
    Component {
        id: systemCheckTile
        SystemCheck.SystemCheckArea {
            feature: AppServices.systemCheck
            texts: AppServices.localization.texts
        }
    }
    Component {
        id: spyCamDetectorTile
        SpyCamDetector.SpyCamDetectorArea {
            flow: AppServices.spyCamDetectorFlow
            texts: AppServices.localization.texts
        }
    }
    signedIn: AppServices.appBloc.statusName === "authenticated"
    signIn: function(navigator) {
        return navigator.pushPage("qrc:/Kestrix/App/pages/LoginRootPage.qml", "LoginRootPage",
                                  { isSignUp: false, automaticallyImplyLeading: true, isSignUpFooterVisible: true })
    }
}
