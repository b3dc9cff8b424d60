import QtQuick
import Kestrix.App
import Kestrix.Navigation
import Kestrix.Dashboard as Dashboard
import Kestrix.SystemCheck as SystemCheck
import Kestrix.SpyCamDetector as SpyCamDetector
import Kestrix.Manuals as Manuals
import Kestrix.SettingsUi
import Kestrix.Sarv as Sarv
import Kestrix.ScreenUnlock as ScreenUnlock
import Kestrix.SpywareScan as SpywareScan
import Kestrix.AdBlocker as AdBlocker
import Kestrix.TheftAlarm as TheftAlarm

// The dashboard's root page over the App's services. The Settings tab is the settings
// module's container, given the sign-in flow and the language sheet; the support tab opens
// the support sheet. While it exists the alarm's trigger opens its PIN page on the
// dashboard's navigator, and after its first frame the alarm's announcement shows once, when
// the support call-to-action's offer is over (never on top of it).
Dashboard.DashboardRootPage {
    id: rootPage

    rootCubit: AppServices.dashboardRootCubit
    model: AppServices.dashboardModel
    texts: AppServices.localization.texts
    tiles: ({
        systemCheck: systemCheckTile,
        theftAlarm: theftAlarmTile,
        spyCamDetector: spyCamDetectorTile,
        unlockCatcher: unlockCatcherTile,
        sarv: sarvTile,
        antiSpySetup: antiSpySetupTile,
        spywareScan: spywareScanTile,
        adBlocker: adBlockerTile
    })
    Component {
        id: systemCheckTile
        SystemCheck.SystemCheckArea {
            feature: AppServices.systemCheck
            texts: AppServices.localization.texts
        }
    }
    Component {
        id: theftAlarmTile
        TheftAlarm.TheftAlarmArea {
            feature: AppServices.theftAlarm
            texts: AppServices.localization.texts
        }
    }
    TheftAlarm.TheftAlarmScreens {
        id: theftAlarmScreens
        feature: AppServices.theftAlarm
        texts: AppServices.localization.texts
        pinNavigator: function() { return Navigation.named(AppServices.dashboardRootCubit.navigatorName) }
    }
    // The support call-to-action is offered once the first frame is on screen, before the
    // alarm's announcement. Both belong to the page shown: a root page covered meanwhile (by
    // the sign-in route, when a restart finds the session gone) shows and spends neither.
    Component.onCompleted: {
        AppServices.offerSupportCtaFromDashboard(rootPage).whenSettled(rootPage, function() { rootPage.ctaOfferOver = true })
        Qt.callLater(function() { AppServices.theftAlarm.trigger.attach(theftAlarmScreens) })
    }
    property bool ctaOfferOver: false
    property bool firstFrameShown: false
    readonly property bool mayAnnounce: firstFrameShown && ctaOfferOver
    onMayAnnounceChanged: {
        const navigator = Navigation.of(rootPage)
        if (mayAnnounce && navigator && navigator.showsOnTop(rootPage)) theftAlarmScreens.showAnnouncementIfNeeded(rootPage)
    }
    Connections {
        target: rootPage.Window.window
        enabled: !rootPage.firstFrameShown
        function onFrameSwapped() { rootPage.firstFrameShown = true }
    }
    Component {
        id: spyCamDetectorTile
        SpyCamDetector.SpyCamDetectorArea {
            flow: AppServices.spyCamDetectorFlow
            texts: AppServices.localization.texts
        }
    }
    Component {
        id: unlockCatcherTile
        ScreenUnlock.UnlockCatcherArea {
            cubit: AppServices.screenUnlockCubit
            texts: AppServices.localization.texts
            review: AppServices.appReview
        }
    }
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
        id: adBlockerTile
        AdBlocker.AdBlockerArea {
            screens: AppServices.adBlockerScreens
            texts: AppServices.localization.texts
        }
    }

    Component {
        id: antiSpySetupTile
        Manuals.AntiSpySetupArea {
            feature: AppServices.antiSpySetup
            texts: AppServices.localization.texts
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
