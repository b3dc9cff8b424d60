import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The detector page's body for one `view` of SpyCamDetectorCubit: "noAccess", "noWifi",
// "noAddress" or "cannotCheck" (the sweep could not be made: the phone has no address on the
// network, or another cause, which the view does not name), "scanning" or "results".
// Every switch makes the view anew, so a scanning view starts one sweep each time it shows.
// The Wi-Fi views (scanning, results, cannot check) are inset 21 left, right and bottom (above
// the bottom inset) and ask for the network's name (`requestNetworkName`) each time they come
// into view.
Item {
    id: body

    property string view: "scanning"
    property string networkName: ""
    property var trustedDevices: []
    property var suspiciousDevices: []
    property var texts: null
    property var startScan: null
    property var rescan: null
    property var retryWifi: null
    property var openSettings: null
    property var openDevice: null
    property var requestNetworkName: null

    readonly property bool onWifi: view !== "noAccess" && view !== "noWifi"
    onOnWifiChanged: if (onWifi && typeof requestNetworkName === "function") requestNetworkName()
    Component.onCompleted: if (onWifi && typeof requestNetworkName === "function") requestNetworkName()

    Loader {
        anchors.fill: parent
        anchors.leftMargin: body.onWifi ? 21 : 0
        anchors.rightMargin: body.onWifi ? 21 : 0
        // Above the bottom inset: the results list ends there, never cut off inside it.
        anchors.bottomMargin: body.onWifi ? 21 + ScreenLayout.safeAreaBottom : 0
        sourceComponent: body.view === "noAccess" ? noAccess
                       : body.view === "noWifi" ? noWifi
                       : body.view === "noAddress" || body.view === "cannotCheck" ? cannotCheck
                       : body.view === "results" ? results : scanning
    }

    Component {
        id: noAccess
        NoAccessView { texts: body.texts; openSettings: body.openSettings }
    }

    Component {
        id: noWifi
        NoWifiView { texts: body.texts; retry: body.retryWifi }
    }

    Component {
        id: scanning
        ScanningView { networkName: body.networkName; texts: body.texts; startScan: body.startScan }
    }

    Component {
        id: results
        ResultsView {
            networkName: body.networkName
            trustedDevices: body.trustedDevices
            suspiciousDevices: body.suspiciousDevices
            texts: body.texts
            openDevice: body.openDevice
            rescan: body.rescan
        }
    }

    Component {
        id: cannotCheck
        Column {
            objectName: "spyCamCannotCheckView"
            spacing: 24

            NetworkNameBlock { width: parent.width; networkName: body.networkName; texts: body.texts }

            KitText {
                objectName: "spyCamCannotCheckText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDarkBold(16)
                text: !body.texts ? ""
                      : body.view === "noAddress" ? body.texts.spyCamNetworkNoAddress
                      : body.texts.spyCamNetworkCheckFailed
            }

            RoundedTextButton {
                objectName: "spyCamRetryCheck"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 311
                height: 48
                text: body.texts ? body.texts.commonRetry : ""
                analyticsName: "SpyCamScanRetryCheck"
                action: function() { if (body.rescan) body.rescan() }
            }
        }
    }
}
