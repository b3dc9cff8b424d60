import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SettingsUi

// The pending-deletion notice with "Restore Account". A restore that succeeds closes the
// delete-account page and shows the success snack bar.
Item {
    id: widget
    objectName: "RestoreAccountWidget"

    property SettingsCubit cubit: null
    property SettingsModuleServices services: null
    property var texts: null
    property var look
    property var snackBars: null

    Column {
        anchors.centerIn: parent
        width: Math.min(343, parent.width)
        spacing: 30

        KitText {
            width: Math.min(270, parent.width)
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: widget.texts.restoreAccountTitle
            textStyle: widget.look.restoreTitleStyle
        }
        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: widget.texts.restoreAccountText1(widget.services.productName)
            textStyle: widget.look.restoreBodyStyle
        }
        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: widget.texts.restoreAccountText2
            textStyle: widget.look.restoreBodyStyle
        }
        FilledProgressButton {
            objectName: "restoreAccountButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: widget.texts.restoreAccountButton
            action: function() {
                widget.services.track("SettingsDeleteRestoreClicked")
                const router = Navigation.of(widget)
                const snackBars = widget.snackBars
                const success = widget.texts.restoreAccountSuccess
                const restoring = widget.cubit.startRestoreAccount()
                const done = function() {
                    if (restoring.result !== true) return
                    router.pop()
                    if (snackBars) snackBars.showInfo(success)
                }
                restoring.whenSettled(widget, done)
            }
        }
        Item { width: 1; height: 8 }
    }
}
