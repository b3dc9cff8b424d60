import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SettingsUi

// The account page: the account's e-mail (no action) and "Delete account". Empty while
// signed out.
SettingsPageFrame {
    id: page
    objectName: "AccountSettingsPage"

    property SettingsCubit cubit: null
    property SettingsModuleServices services: null
    property var texts: null
    property var routeArguments

    title: texts ? texts.accountTitle : ""
    foregroundColor: look.titleStyle.color

    Column {
        anchors { fill: parent; leftMargin: 12; topMargin: 24; rightMargin: 24; bottomMargin: 24 }
        visible: page.cubit !== null && page.cubit.signedIn

        SettingsMenuItem {
            objectName: "accountEmailRow"
            look: page.look
            title: page.cubit ? page.cubit.email : ""
            icon: 0xE043
        }

        SettingsMenuItem {
            objectName: "accountDeleteRow"
            look: page.look
            title: page.texts ? page.texts.accountDeleteRow : ""
            icon: 0xEFA9
            action: function() {
                page.services.track("SettingsDeleteUserClicked")
                Navigation.of(page).pushNamedPage("DeleteAccountRoute")
            }
        }
    }
}
