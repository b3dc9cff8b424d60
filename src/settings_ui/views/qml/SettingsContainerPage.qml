import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SettingsUi

// The settings module: its nested router (the five routes, starting with the settings
// menu) over one state holder. While an account operation runs, the router takes no touches
// and the loading view covers it; every new failure of the state holder shows once in the
// error snack bar and is cleared when that has closed.
Item {
    id: container
    objectName: "SettingsContainerPage"

    // Made for this container and closed with it (its parent is the container).
    property SettingsCubit cubit: null
    property SettingsModuleServices services: null
    // The module's catalogue (SettingsUiLocalizations) in the App's language.
    property var texts: null
    readonly property var look: SettingsThemes.of(container)
    readonly property bool inProgress: cubit !== null && cubit.isProgress

    clip: true

    Navigator {
        id: router
        objectName: "settingsRouter"
        anchors.fill: parent
        registryName: "SettingsRouter"
        initialRoute: "SettingsRoute"
        routes: ({
            SettingsRoute: settingsPage,
            AccountSettingsRoute: accountSettingsPage,
            LegalInfoRoute: legalInfoPage,
            DeleteAccountRoute: deleteAccountPage,
            RatingRoute: ratingPage
        })
    }

    MouseArea {
        objectName: "settingsTouchBlocker"
        anchors.fill: parent
        visible: container.inProgress
        preventStealing: true
    }

    LoadingView {
        objectName: "settingsLoading"
        anchors.fill: parent
        visible: container.inProgress
    }

    SettingsSnackBarHost {
        id: snackBarHost
        anchors.fill: parent
    }

    Connections {
        target: container.cubit
        function onErrorRaised(message) {
            const cubit = container.cubit
            snackBarHost.showError(message, function() { if (cubit) cubit.clearError() })
        }
    }

    Component {
        id: settingsPage
        SettingsPage { cubit: container.cubit; services: container.services; texts: container.texts; look: container.look }
    }
    Component {
        id: accountSettingsPage
        AccountSettingsPage { cubit: container.cubit; services: container.services; texts: container.texts; look: container.look }
    }
    Component {
        id: legalInfoPage
        LegalInfoPage { services: container.services; texts: container.texts; look: container.look }
    }
    Component {
        id: deleteAccountPage
        DeleteAccountPage {
            cubit: container.cubit; services: container.services; texts: container.texts; look: container.look
            snackBars: snackBarHost
        }
    }
    Component {
        id: ratingPage
        RatingPage { services: container.services; texts: container.texts; look: container.look; snackBars: snackBarHost }
    }
}
