import QtQuick
import Qt.labs.lottieqt
import Kestrix.SharedUi
import Kestrix.SpyCamDetector

// The scanning view: the network block, "Scanning for all devices connected to this
// network...", and the scanning animation (400 high, repeating) while the sweep runs. Each
// new instance starts a sweep (`startScan`) and reports "SpyCamScanStarted".
Item {
    id: view
    objectName: "spyCamScanningView"

    property string networkName: ""
    property var texts: null
    // Starts a sweep; called once per instance.
    property var startScan: null

    implicitHeight: column.implicitHeight

    Component.onCompleted: {
        if (typeof startScan === "function") startScan()
        SpyCamAnalytics.track("SpyCamScanStarted")
    }

    Column {
        id: column
        width: parent.width
        spacing: 16

        NetworkNameBlock {
            width: parent.width
            networkName: view.networkName
            texts: view.texts
        }

        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDarkBold(16)
            text: view.texts ? view.texts.spyCamScanningForDevices : ""
        }

        Item {
            width: parent.width
            height: 400

            LottieAnimation {
                id: animation
                anchors.centerIn: parent
                width: 400
                height: 400
                // The composition is 400 x 400; the player draws it at that size.
                scale: Math.min(1, parent.width / 400)
                source: "qrc:/assets/lottie/spy_cam_lottie.json"
                autoPlay: true
                loops: Animation.Infinite
            }
        }
    }
}
