import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import "scan_flow_pages.js" as ScanFlow

// The scan flow's no-leaks page on teal: the picture, "No leaked personal records found.",
// the reassurance and "Next" to the processing page.
Rectangle {
    id: page
    objectName: "InAppScanFlowPage5"

    property var routeArguments: ({})
    readonly property var onboarding: routeArguments.onboarding || null
    readonly property var scanFlow: routeArguments.scanFlow || null
    readonly property var texts: routeArguments.texts || null

    KitTheme.theme: KitThemes.lightNew(width)
    color: "#009796"

    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 24 }
        spacing: 16

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 170
            fillMode: Image.PreserveAspectFit
            source: "qrc:/assets/images/sarv_scan_flow.png"
        }
        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getLightBold(26)
            text: page.texts ? page.texts.onboarding2Page5NoLeaksTitle : ""
        }
        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            // Bold and large enough to read on the teal (large text).
            textStyle: TextStyles.getLightBold(19)
            text: page.texts ? page.texts.onboarding2Page5NoLeaksSubtitle : ""
        }
    }

    OnboardingButton {
        objectName: "InAppScanFlowPage5Next"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom
                  bottomMargin: ScreenLayout.bottomSpace + 16 }
        width: 240
        height: 64
        text: page.texts ? page.texts.commonNext : ""
        analyticsName: "InAppScanFlowPage5Next"
        action: function(navigator) { ScanFlow.showProcessing(navigator, page) }
    }
}
