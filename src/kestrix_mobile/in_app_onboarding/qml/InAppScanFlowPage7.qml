import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.InAppOnboarding
import "onboarding_pages.js" as Pages
import "scan_flow_pages.js" as ScanFlow

// The scan flow's results: the title and the five rows of the scan flow (built when the page
// is), each an expandable card; "Remove threats" opens the feature summary with the scan
// flow's prefix.
Rectangle {
    id: page
    objectName: "InAppScanFlowPage7"

    property var routeArguments: ({})
    readonly property var onboarding: routeArguments.onboarding || null
    readonly property var scanFlow: routeArguments.scanFlow || null
    readonly property var texts: routeArguments.texts || null
    // Rows given by the route arguments stand in for the scan flow's (previews).
    readonly property var rows: routeArguments.rows || (scanFlow && texts ? scanFlow.scanItems(texts) : [])
    function featureInfos() { return InAppFeatures.infos(texts) }

    KitTheme.theme: KitThemes.lightNew(width)
    color: KitTheme.theme.scaffoldBackground

    Component.onCompleted: if (onboarding) onboarding.track("InAppScanFlowPage7Shown")

    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top
                  topMargin: ScreenLayout.topPadding }
        contentHeight: column.implicitHeight + 24
        clip: true

        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
            spacing: 6

            KitText {
                objectName: "InAppScanFlowPage7Title"
                width: parent.width
                topPadding: 24
                bottomPadding: 12
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDarkBold(26)
                text: page.texts ? page.texts.onboarding2Page7ResultsTitleIos : ""
            }
            Repeater {
                model: page.rows
                ScanResultCard {
                    required property var modelData
                    required property int index
                    objectName: "scanResult" + index
                    width: column.width
                    row: modelData
                    onExpanded: if (page.onboarding) page.onboarding.track(ScanFlow.expandedEvent(modelData.analyticsName))
                }
            }
        }
    }

    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: ScreenLayout.bottomSpace }
        height: 96
        OnboardingButton {
            objectName: "InAppScanFlowPage7RemoveThreats"
            anchors.centerIn: parent
            width: 240
            height: 64
            text: page.texts ? page.texts.onboarding2Page7RemoveThreats : ""
            analyticsName: "InAppScanFlowPage7RemoveThreats"
            action: function(navigator) { Pages.showFeature(navigator, page, "InAppScanFlowFeature", 0) }
        }
    }
}
