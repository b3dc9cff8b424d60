import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import "scan_flow_pages.js" as ScanFlow

// The scan flow's e-mail check: the title, "Your email address won't be stored." (only while
// that is so), the e-mail entry with "Check" and "Skip". The check opens the leaks-found page
// or the no-leaks page; a check that could not run says so and the page stays, "Skip" goes
// on to the processing page.
Rectangle {
    id: page
    objectName: "InAppScanFlowPage3"

    property var routeArguments: ({})
    readonly property var onboarding: routeArguments.onboarding || null
    readonly property var scanFlow: routeArguments.scanFlow || null
    readonly property var texts: routeArguments.texts || null
    property bool checkFailed: false

    KitTheme.theme: KitThemes.lightNew(width)
    color: KitTheme.theme.scaffoldBackground

    Component.onCompleted: if (onboarding) onboarding.track("InAppScanFlowPage3Shown")

    function checkEmail(email) {
        if (!scanFlow) return undefined
        checkFailed = false
        const action = scanFlow.scanEmail(email)
        action.whenSettled(page, function() { if (!action.hasFailed) page.answered(action.result) })
        return action
    }

    function answered(result) {
        const navigator = Navigation.of(page)
        if (!navigator || !result) return
        if (result.outcome === "leaks") ScanFlow.showLeaksFound(navigator, page, result.breachesCount, result.visibleItems)
        else if (result.outcome === "noLeaks") ScanFlow.showNoLeaks(navigator, page)
        else checkFailed = true
    }

    Flickable {
        anchors { fill: parent; topMargin: ScreenLayout.topPadding; bottomMargin: ScreenLayout.bottomSpace }
        contentHeight: column.implicitHeight + 48
        clip: true

        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 16

            Item { width: 1; height: 40 }
            KitText {
                objectName: "InAppScanFlowPage3Title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDarkBold(26)
                text: page.texts ? page.texts.onboarding2Page3Title : ""
            }
            KitText {
                objectName: "emailNotStored"
                visible: page.scanFlow === null || page.scanFlow.emailIsNotStored()
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDark(16, 0.7)
                text: page.texts ? page.texts.onboarding2Page3EmailNotStored : ""
            }
            EnterEmailWidget {
                objectName: "scanFlowEnterEmail"
                width: parent.width
                texts: page.texts
                analyticsName: "InAppScanFlowPage3CheckEmail"
                buttonText: page.texts ? page.texts.onboarding2Page3CheckButton : ""
                buttonStyle: RoundedButtonStyles.make({ background: "#483FDD", textStyle: TextStyles.getLightBold(18) })
                fillColor: "#F2F2FB"
                emailCallback: function(email) { return page.checkEmail(email) }
            }
            KitText {
                objectName: "emailCheckFailed"
                visible: page.checkFailed
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDark(16)
                color: "#B3261E"
                text: page.texts ? page.texts.onboarding2Page3CheckFailed : ""
            }
            Item {
                width: parent.width
                height: 48
                KitText {
                    objectName: "InAppScanFlowPage3Skip"
                    anchors.centerIn: parent
                    textStyle: TextStyles.getDarkBold(18)
                    color: "#483FDD"
                    text: page.texts ? page.texts.commonSkip : ""
                }
                MouseArea {
                    objectName: "InAppScanFlowPage3SkipButton"
                    anchors.fill: parent
                    onClicked: {
                        if (page.onboarding) page.onboarding.track("InAppScanFlowPage3Skip")
                        ScanFlow.showProcessing(Navigation.of(page), page)
                    }
                }
            }
        }
    }
}
