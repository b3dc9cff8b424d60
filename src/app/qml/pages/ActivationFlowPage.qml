import QtQuick
import Kestrix.App
import Kestrix.Navigation
import Kestrix.SharedUi

// Stands in for the activation walkthrough until it is built: one button runs the scan of
// all features and then opens the dashboard, as the walkthrough's last steps do.
Item {
    id: page
    objectName: "ActivationFlowPage"
    property var routeArguments
    readonly property var texts: AppServices.localization.texts
    property bool scanning: false

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: ScreenLayout.topPadding / 2
        width: Math.min(parent.width - 32, 344)
        spacing: 24

        KitText {
            objectName: "ActivationFlowPageTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.scanning ? page.texts.activationScanningTitle : page.texts.activationReadyToStartTitle
            textStyle: TextStyles.getLightBold(28)
        }

        RoundedStateFullButton {
            objectName: "activationStartScanButton"
            width: parent.width
            text: page.texts.activationLetsStartScan
            buttonState: page.scanning ? ButtonState.Progress : ButtonState.Enabled
            action: function() {
                page.scanning = true
                return AppServices.scanAllFeaturesThenOpenDashboard(page)
            }
        }
    }
}
