import QtQuick
import Kestrix.App
import Kestrix.Navigation
import Kestrix.Dashboard as Dashboard
import Kestrix.SystemCheck as SystemCheck
import Kestrix.SpyCamDetector as SpyCamDetector
import Kestrix.SettingsUi
import Kestrix.Sarv as Sarv
import Kestrix.SpywareScan as SpywareScan

// The dashboard's root page over the App's services. The Settings tab is the settings
// module's container, given the sign-in flow and the language sheet; the support tab opens
// the support sheet.
Dashboard.DashboardRootPage {
    id: rootPage

    rootCubit: AppServices.dashboardRootCubit
    model: AppServices.dashboardModel
    texts: AppServices.localization.texts
    tiles: ({
        systemCheck: systemCheckTile,
        spyCamDetector: spyCamDetectorTile,
        sarv: sarvTile,
        spywareScan: spywareScanTile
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
    // The support call-to-action is offered once the first frame is on screen.
    Component.onCompleted: AppServices.offerSupportCtaFromDashboard(rootPage)
    signedIn: AppServices.appBloc.statusName === "authenticated"
    openEmailSupport: function(navigator) { return AppServices.openEmailSupport(navigator) }
    signIn: function(navigator) {
        return navigator.pushPage("qrc:/Kestrix/App/pages/LoginRootPage.qml", "LoginRootPage",
                                  { isSignUp: false, automaticallyImplyLeading: true, isSignUpFooterVisible: true })
    }
    settingsPage: Component {
        SettingsContainerPage {
            id: container
            services: AppServices.settingsModuleServices
            texts: AppServices.settingsLocalization.texts
            cubit: AppServices.createSettingsCubit(container, function() {
                rootPage.signIn(Navigation.named(AppServices.dashboardRootCubit.navigatorName))
            }, function() {
                AppServices.showLanguageSelector(container)
            })
        }
    }

    Component {
        id: sarvTile
        Sarv.SarvAreaWidget {
            foundCount: AppServices.sarvScreens.foundBreachesCount
            scanDue: AppServices.sarvScreens.scanDue
            texts: AppServices.localization.texts
            open: function(navigator, hasBreaches) { AppServices.sarvScreens.openMonitor(navigator, hasBreaches) }
        }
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
