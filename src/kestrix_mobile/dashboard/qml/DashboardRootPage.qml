import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Dashboard

// The root page of a signed-in user, in the new light theme. It holds the dashboard's own
// navigator, registered under the name the push actions look for, so feature pages open
// over the whole root page while the dashboard is shown. Its first page shows the root
// tab's page (`areas`: the dashboard; `settings`: the settings page, empty until the
// settings module exists) with the bottom bar floating over it. Routes of the dashboard's
// navigator cover the bar: pages, sheets (SheetHost) and their barriers.
Item {
    id: root
    objectName: "DashboardRootPage"

    property var routeArguments
    property DashboardRootCubit rootCubit: null
    property DashboardModel model: null
    property var texts: null
    property bool signedIn: true
    // Functions of the navigator: open the sign-in flow, open the e-mail support sheet.
    property var signIn: null
    property var openEmailSupport: null
    // The feature tiles by name (Components the App makes over its services).
    property var tiles: ({})
    // The settings module's page for the Settings tab.
    property Component settingsPage: null

    KitTheme.theme: KitThemes.lightNew(width)

    Navigator {
        id: navigator
        objectName: "dashboardNavigator"
        anchors.fill: parent
        registryName: root.rootCubit ? root.rootCubit.navigatorName : ""
        initialRoute: "DashboardRoot"
        routes: ({ DashboardRoot: tabsPage })
    }

    Component {
        id: tabsPage

        Rectangle {
            objectName: "dashboardTabs"
            color: root.KitTheme.theme.scaffoldBackground
            // Sheets opened from a tab, also from the settings module's own navigator, go on
            // the dashboard's navigator and so stand above the bottom bar.
            SheetHost.navigator: navigator

            Loader {
                id: tab
                objectName: "dashboardRootTab"
                anchors.fill: parent
                sourceComponent: root.rootCubit && root.rootCubit.state === DashboardRootState.Settings ? settingsTab
                                                                                                        : areasTab
            }

            BottomBarChatWidget {
                cubit: root.rootCubit
                texts: root.texts
                openEmailSupport: root.openEmailSupport
                backdropSource: tab
            }
        }
    }

    Component {
        id: areasTab

        DashboardPage {
            model: root.model
            texts: root.texts
            signedIn: root.signedIn
            signIn: root.signIn
            tiles: root.tiles
        }
    }

    Component {
        id: settingsTab

        Loader {
            objectName: "dashboardSettingsTab"
            sourceComponent: root.settingsPage
        }
    }
}
