import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SettingsUi

// The "Share the app" row. The phone's share sheet is played by a sheet of the App that
// shows the share text with a copy button; as the phone's sheet does, a copy closes it (a
// moment after the button has said so). The row takes no touches from the tap until the
// sheet has closed, then reports "ShareAppClicked" whatever was done in it.
SettingsMenuItem {
    id: button
    objectName: "settingsRow_settingsShareAppRow"

    property var texts: null
    property SettingsModuleServices services: null
    property bool isSharing: false

    title: texts ? texts.settingsShareAppRow : ""
    icon: 0xE593
    enabled: !isSharing
    action: function() {
        button.isSharing = true
        const route = Dialogs.showRoundedModalBottomSheet(button, shareSheet)
        route.whenCompleted(button, function() {
            button.services.track("ShareAppClicked")
            button.isSharing = false
        })
    }

    Component {
        id: shareSheet

        Column {
            id: sheet
            objectName: "shareSheet"
            property bool copied: false
            width: parent ? parent.width : 0
            padding: 24
            spacing: 16

            KitText {
                objectName: "shareSheetText"
                width: sheet.width - 48
                wrapMode: Text.Wrap
                text: button.services ? button.services.shareText : ""
                textStyle: TextStyles.getDark(16)
            }

            Timer {
                id: closing
                interval: 800
                onTriggered: Navigation.of(sheet).removeRoute(Navigation.of(sheet).routeOf(sheet))
            }

            RoundedTextButton {
                objectName: "shareSheetCopy"
                anchors.horizontalCenter: parent.horizontalCenter
                text: sheet.copied ? button.texts.settingsShareCopied : button.texts.settingsShareCopy
                action: function() {
                    const copying = button.services.copyText(button.services.shareText)
                    const done = function() {
                        sheet.copied = !copying.hasFailed
                        if (sheet.copied) closing.start()
                    }
                    copying.whenSettled(sheet, done)
                }
            }
        }
    }
}
