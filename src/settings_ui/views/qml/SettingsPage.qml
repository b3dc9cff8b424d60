import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SettingsUi

// The settings menu: signed in, Account, Legal info, Language, Share the app and Log out;
// signed out, Legal info, Language, Share the app and Log in. The rows follow the state.
SettingsPageFrame {
    id: page
    objectName: "SettingsPage"

    property SettingsCubit cubit: null
    property SettingsModuleServices services: null
    property var texts: null
    property var routeArguments

    title: texts ? texts.settingsPageTitle : ""

    function tap(row) {
        if (row.event !== "") services.track(row.event)
        const router = Navigation.of(page)
        switch (row.action) {
        case "openAccount": router.pushNamedPage("AccountSettingsRoute"); break
        case "openLegalInfo": router.pushNamedPage("LegalInfoRoute"); break
        case "selectLanguage": cubit.selectLanguage(); break
        case "logOut": showLogOutPopup(); break
        case "logIn": cubit.login(); break
        }
    }

    // The log-out confirmation: Cancel closes it; Log Out closes it and signs out without
    // waiting; what follows is the App's reaction to the signed-out status.
    function showLogOutPopup() {
        Dialogs.showCustomDialog(page, logOutPopup)
    }

    Column {
        objectName: "settingsMenu"
        anchors { fill: parent; leftMargin: 12; topMargin: 24; rightMargin: 24; bottomMargin: 24 }

        Repeater {
            model: page.cubit ? SettingsMenu.rows(page.cubit.signedIn) : []

            Loader {
                required property var modelData
                width: parent.width
                sourceComponent: modelData.action === "shareApp" ? shareRow : menuRow

                Component {
                    id: menuRow
                    SettingsMenuItem {
                        objectName: "settingsRow_" + parent.modelData.titleKey
                        look: page.look
                        title: page.texts ? page.texts[parent.modelData.titleKey] : ""
                        icon: parent.modelData.glyph
                        action: function() { page.tap(parent.modelData) }
                    }
                }
                Component {
                    id: shareRow
                    ShareAppButton {
                        look: page.look
                        texts: page.texts
                        services: page.services
                    }
                }
            }
        }
    }

    Component {
        id: logOutPopup
        SettingsAlert {
            objectName: "logOutPopup"
            title: page.texts.logOutDialogTitle
            message: page.texts.logOutDialogMessage
            cancelText: page.texts.commonCancel
            confirmText: page.texts.logOutDialogConfirm
            confirmColor: "#FF453A"
            confirmWeight: 600
            cancelAction: function(navigator) { navigator.pop() }
            confirmAction: function(navigator) {
                navigator.pop()
                page.services.logOut()
            }
        }
    }
}
