import QtQuick
import Kestrix.App
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SettingsUi

// The root of the App: the application view (themes, language, the first-screen flow), with
// the welcome animation over it for the first 1.5 seconds.
Item {
    id: root
    objectName: "app"

    ModulesThemeProvider {
        id: appView
        objectName: "appView"
        anchors.fill: parent
        // Always the light theme, whatever the platform's brightness.
        KitTheme.theme: KitThemes.light
        // The settings module's theme, built by the App from the theme in force.
        SettingsThemeProvider.themeFactory: AppServices.settingsThemeFactory
        // Languages written right to left mirror the whole view.
        LayoutMirroring.enabled: AppServices.localization.rightToLeft
        LayoutMirroring.childrenInherit: true

        Navigator {
            id: initialFlow
            objectName: "initialFlow"
            anchors.fill: parent
            Component.onCompleted: AppServices.attachInitialFlow(initialFlow)
        }
    }

    WelcomeAnimation {
        anchors.fill: parent
    }

    Component.onCompleted: AppServices.reportDisplaySettings(root)
}
