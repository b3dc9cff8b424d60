import QtQuick
import Kestrix.SharedUi
import Kestrix.SpyCamDetector

// The no-access view (the last sweep found nobody): the title, why access is needed, the
// steps to grant it and "Open settings", which opens the App's settings page and waits for
// the return (`openSettings`). Reports "SpyCamScanNoNetworkAccessScreenShown" each time it
// is made.
Flickable {
    id: view
    objectName: "spyCamNoAccessView"

    property var texts: null
    property var openSettings: null

    contentHeight: Math.max(height, column.implicitHeight)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Component.onCompleted: SpyCamAnalytics.track("SpyCamScanNoNetworkAccessScreenShown")

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(0, (view.height - implicitHeight) / 2)
        width: Math.min(327, view.width)
        spacing: 16

        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDarkBold(24)
            text: view.texts ? view.texts.spyCamNoLocalNetworkAccessTitle : ""
        }

        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDark(16)
            text: view.texts ? view.texts.spyCamNoLocalNetworkAccessDescription : ""
        }

        StepsMarkdown {
            width: parent.width
            text: view.texts ? view.texts.spyCamIosStepsNetwork : ""
            digits: view.texts
        }

        RoundedTextButton {
            objectName: "spyCamOpenSettings"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 311
            height: 48
            text: view.texts ? view.texts.spyCamOpenSettings : ""
            analyticsName: "NoLocalNetworkPermissionOpenSettingsClicked"
            action: function() { if (view.openSettings) view.openSettings() }
        }
    }
}
