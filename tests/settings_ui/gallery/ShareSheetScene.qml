import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SettingsUi

// The settings menu with the share sheet open, as after a tap on "Share the app";
// `arabic` mirrors it in Arabic.
Item {
    id: scene

    property bool arabic: false

    anchors.fill: parent
    KitTheme.theme: KitThemes.lightNew(390)
    SettingsThemeProvider.themeFactory: settingsThemeFactory
    LayoutMirroring.enabled: arabic
    LayoutMirroring.childrenInherit: true

    Navigator {
        id: router
        anchors.fill: parent
        initialRoute: "SettingsRoute"
        routes: ({ SettingsRoute: menu })
    }

    Component {
        id: menu
        SettingsPage {
            cubit: settingsSignedIn
            services: settingsServices
            texts: scene.arabic ? settingsTextsRtl.texts : settingsTexts.texts
            look: SettingsThemes.of(scene)
        }
    }

    function shareRow(item) {
        if (item.objectName === "settingsRow_settingsShareAppRow") return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = shareRow(item.children[i])
            if (found) return found
        }
        return null
    }

    Component.onCompleted: Qt.callLater(function() { scene.shareRow(router).action() })
}
