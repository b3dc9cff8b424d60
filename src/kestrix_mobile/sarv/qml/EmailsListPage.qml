import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Sarv
import "pending.js" as Pending
import "sarv_popups.js" as SarvPopups

// "My emails" (route "EmailsList"): every monitored address, the input that adds and scans a
// new one, Verify for unverified addresses with breaches, and removal after a confirmation.
// `mode` is "verifyEmail" or "scanEmail". Inputs: rows (in display order: email, hasBreaches,
// foundCount, verified, scanned), errorText, validate (text to an error text or undefined),
// addEmail (address to a promise or PendingAction), verify (row, navigator), remove (row to a
// promise or PendingAction), openHelp (navigator), notVerifiedEmails (the addresses the verify
// popup names after the first frame; empty: no popup), loadFailed (the list could not be
// loaded: a note says so above the rows, with a retry) and reload (to a promise or
// PendingAction).
ChatScaffold {
    id: page
    objectName: "EmailsListPage"
    // The feature pages are drawn for the purple page background, in the base theme.
    KitTheme.theme: KitThemes.light

    property var routeArguments: ({})
    property string mode: routeArguments.mode || "scanEmail"
    property var texts: routeArguments.texts || null
    property var rows: []
    property var errorText: undefined
    property var validate: null
    property var addEmail: null
    property var verify: null
    property var remove: null
    property var openHelp: null
    property var notVerifiedEmails: []
    property bool loadFailed: false
    property var reload: null
    readonly property bool verifyMode: mode === "verifyEmail"
    readonly property var verifyButtonStyle: verifyMode
        ? RoundedButtonStyles.make({ textStyle: TextStyles.getDarkBold(14) })
        : RoundedButtonStyles.transparentText({ fontSize: 14 })
    property alias emailInput: input

    topInset: ScreenLayout.centerHeaderTopPadding
    appBarActions: [
        RoundIconButton {
            objectName: "sarvInstructionButton"
            codePoint: 0xE33C
            action: function() {
                SarvAnalytics.track("SarvInstructionClicked")
                if (page.openHelp) page.openHelp(Navigation.of(page))
            }
        }
    ]

    Component.onCompleted: if (notVerifiedEmails.length > 0) Qt.callLater(showLetsVerify)

    // The body is made from its file in the dialog's context, not from a component of this page.
    function showLetsVerify() {
        Dialogs.showImageDialogFile(page, "assets/sarv/lets_verify.png", Qt.resolvedUrl("LetsVerifyContent.qml"),
                                    { emails: page.notVerifiedEmails, texts: page.texts }, "LetsVerifySarv", 138)
    }

    Column {
        id: header
        x: 16
        width: parent.width - 32
        spacing: 8

        KitText {
            objectName: "sarvMyEmailsTitle"
            width: parent.width
            leftPadding: page.headerMargin - header.x
            rightPadding: page.headerMargin - header.x
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getLightBold(28)
            text: page.texts ? page.texts.sarvMyEmailsTitle : ""
        }
        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getLight(16, 0.85)
            text: page.texts ? page.texts.sarvMyEmailsSubtitle : ""
        }
        RoundedGreenBorderWidget {
            objectName: "sarvMonitoringOn"
            anchors.horizontalCenter: parent.horizontalCenter
            // No claim about the monitoring while the list it would be about is unknown.
            visible: !page.loadFailed
            text: page.texts ? page.texts.sarvBreachMonitoringOn : ""
        }
        Item { width: 1; height: 8 }
        EnterEmailWidget {
            id: input
            objectName: "sarvEnterEmail"
            width: parent.width
            texts: page.texts
            analyticsName: "CheckSarvEmail"
            hintText: page.texts ? page.texts.sarvAddEmailHint : ""
            buttonText: page.texts ? page.texts.sarvScanNewEmailButton : ""
            errorText: page.errorText
            buttonStyle: page.verifyMode ? RoundedButtonStyles.statefulTransparent : RoundedButtonStyles.plain
            customValidator: function(text) { return page.validate ? page.validate(text === null ? "" : text) : undefined }
            emailCallback: function(email) { return page.addEmail ? page.addEmail(email) : undefined }
        }
        Rectangle { width: parent.width; height: 1; color: Qt.rgba(1, 1, 1, 0.2) }
        Column {
            objectName: "sarvEmailsLoadFailed"
            width: parent.width
            spacing: 8
            visible: page.loadFailed

            KitText {
                objectName: "sarvEmailsLoadFailedText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLightBold(14)
                text: page.texts ? page.texts.sarvEmailsLoadFailed : ""
            }
            RoundedStateFullButton {
                id: retry
                objectName: "sarvEmailsRetry"
                // A reload runs at a time, and the button shows it runs.
                property bool reloading: false
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 200)
                height: 40
                analyticsName: "SarvEmailsRetry"
                text: page.texts ? page.texts.commonRetry : ""
                buttonState: reloading ? ButtonState.Progress : ButtonState.Enabled
                action: function() {
                    if (!page.reload) return
                    reloading = true
                    Pending.whenDone(page.reload(), retry, function() { retry.reloading = false })
                }
            }
        }
    }

    ListView {
        objectName: "sarvEmailsList"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom
                  leftMargin: 16; rightMargin: 16; topMargin: 8 }
        clip: true
        bottomMargin: ScreenLayout.safeAreaBottom
        spacing: 8
        model: page.rows
        delegate: SarvEmailWidget {
            width: ListView.view.width
            row: modelData
            texts: page.texts
            verifyButtonStyle: page.verifyButtonStyle
            verify: modelData.verified !== true && modelData.hasBreaches === true && page.verify
                    ? function(navigator) { page.verify(modelData, navigator) } : null
            remove: function() {
                SarvPopups.showStopMonitoringPopup(page, page.texts, modelData.email,
                                                   function() { return page.remove ? page.remove(modelData) : undefined })
            }
        }
    }
}
