import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SpyCamDetector

// The detector page (route "SpyCamDetector"): an app bar with the feature's name and, at
// its end, the help button (the tutorial again, without the permission steps), and the body of the
// state holder's view. Route arguments: flow, texts, screens (SpyCamDetectorScreens).
// Without a flow (gallery scenes) the view and its data are set directly.
Rectangle {
    id: page
    objectName: "SpyCamDetectorPage"

    property var routeArguments: ({})
    readonly property SpyCamDetectorFlow flow: routeArguments.flow || null
    readonly property var cubit: flow ? flow.cubit : null
    property var texts: routeArguments.texts || null
    readonly property var screens: routeArguments.screens || null

    property string view: cubit ? cubit.view : "scanning"
    property string networkName: cubit ? cubit.networkName : ""
    property var trustedDevices: cubit ? cubit.trustedDevices : []
    property var suspiciousDevices: cubit ? cubit.suspiciousDevices : []

    KitTheme.theme: KitThemes.lightNew(width)
    color: KitTheme.theme.scaffoldBackground

    TransparentAppBar {
        id: bar
        width: parent.width
        navigator: Navigation.of(page)

        text: page.texts ? page.texts.featureNameSpyCamDetector : ""

        // The help button, kept clear of the screen's edge.
        Item {
            width: 36 + 12
            height: 36

            RoundIconButton {
                objectName: "spyCamHelp"
                anchors.left: parent.left
                diameter: 36
                iconSize: 18
                // The app bar is white: a navy disc keeps the white icon visible.
                background: KitColors.navy
                codePoint: 0xF0555
                action: function() {
                    if (page.flow && page.screens) page.flow.showHelpTutorial(page.screens, page)
                    SpyCamAnalytics.track("SpyCamDetectorInstructionClicked")
                }
            }
        }
    }

    SpyCamDetectorBody {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        view: page.view
        networkName: page.networkName
        trustedDevices: page.trustedDevices
        suspiciousDevices: page.suspiciousDevices
        texts: page.texts
        startScan: function() { if (page.cubit) page.cubit.startScan() }
        rescan: function() { if (page.cubit) page.cubit.resetDevicesList() }
        requestNetworkName: function() { if (page.cubit) page.cubit.requestWiFiName() }
        openSettings: function() { return page.flow ? page.flow.openSettingsAndWait() : null }
        retryWifi: function() { if (page.screens) page.screens.reopenPage(page) }
        openDevice: function(name, url, suspicious) {
            if (page.screens) page.screens.openDeviceSheet(page, name, url, suspicious)
        }
    }
}
