import QtQuick
import Kestrix.SharedUi
import Kestrix.SpyCamDetector

// The no-Wi-Fi view: the picture, "Where's the signal?", the request to connect and
// "Retry", which opens the page anew (`retry`). Reports "SpyCamScanNoWiFiScreenShown" each
// time it is made.
Item {
    id: view
    objectName: "spyCamNoWifiView"

    property var texts: null
    property var retry: null

    Component.onCompleted: SpyCamAnalytics.track("SpyCamScanNoWiFiScreenShown")

    Column {
        anchors.centerIn: parent
        width: parent.width - 42
        spacing: 16

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 200
            fillMode: Image.PreserveAspectFit
            source: "qrc:/assets/images/spy_cam_detector/no_wifi.png"
        }

        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDarkBold(24)
            text: view.texts ? view.texts.spyCamNoSignalTitle : ""
        }

        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDark(16, 0.7)
            text: view.texts ? view.texts.spyCamConnectWiFiHotspot : ""
        }

        RoundedTextButton {
            objectName: "spyCamRetryWifi"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            height: 48
            style: RoundedButtonStyles.transparent
            text: view.texts ? view.texts.commonRetry : ""
            analyticsName: "SpyCamAreaRetryWiFi"
            action: function() { if (view.retry) view.retry() }
        }
    }
}
