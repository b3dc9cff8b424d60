import QtQuick
import Kestrix.SharedUi
import Kestrix.ActivationFlow

// The walkthrough's ready page (route "ActivationFlowReadyToStart", or in place of the first
// page when onboarding is skipped). "Let's start scan" opens the scanning page and, once it
// has closed, ends the walkthrough: the support call-to-action when due, then the dashboard.
ActivationPageFrame {
    id: page
    objectName: "ReadyToStartPage"

    property var routeArguments: ({})
    property var flow: routeArguments.flow || null
    property var texts: routeArguments.texts || null

    title: texts ? texts.activationReadyToStartTitle : ""
    buttonName: "activationStartScanButton"
    buttonText: texts ? texts.activationLetsStartScan : ""
    analyticsName: "ActivationFlowReadyToStart"
    action: function(navigator) {
        const route = navigator.pushPage("qrc:/Kestrix/ActivationFlow/ScanningPage.qml", "ActivationFlowScanning", {
            flow: page.flow,
            title: page.texts ? page.texts.activationScanningTitle : "",
            screenName: "ActivationFlowScanning",
            steps: ActivationFeatures.scanningSteps(page.texts)
        })
        route.whenCompleted(page, function() { if (page.flow) page.flow.finish(page) })
    }

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: "qrc:/assets/images/activation_flow/ready_to_start_2.png"
    }
}
