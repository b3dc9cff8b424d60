import QtQuick
import Kestrix.SharedUi
import Kestrix.SettingsUi

// The delete-account page: the pending-deletion notice while the account is marked for
// deletion, the deletion offer otherwise; it follows the state.
SettingsPageFrame {
    id: page
    objectName: "DeleteAccountPage"

    property SettingsCubit cubit: null
    property SettingsModuleServices services: null
    property var texts: null
    property var snackBars: null
    property var routeArguments

    title: texts ? texts.deleteAccountPageTitle : ""
    foregroundColor: look.titleStyle.color

    Loader {
        anchors.fill: parent
        sourceComponent: page.cubit && page.cubit.markedForDeletion ? restoreWidget : deleteWidget
    }

    Component {
        id: deleteWidget
        DeleteAccountWidget { cubit: page.cubit; services: page.services; texts: page.texts; look: page.look }
    }
    Component {
        id: restoreWidget
        RestoreAccountWidget {
            cubit: page.cubit; services: page.services; texts: page.texts; look: page.look
            snackBars: page.snackBars
        }
    }
}
