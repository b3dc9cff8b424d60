import QtQuick
import Kestrix.SharedUi
import Kestrix.SettingsUi

// The deletion offer: header, texts, and "Delete Account", which asks for confirmation and
// deletes only on Confirm.
Item {
    id: widget
    objectName: "DeleteAccountWidget"

    property SettingsCubit cubit: null
    property SettingsModuleServices services: null
    property var texts: null
    property var look

    // The delete confirmation; answers true on Confirm, nothing on Cancel or dismissal.
    function showDeleteAccountDialog() {
        return Dialogs.showCustomDialog(widget, confirmation)
    }

    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 22 }
        spacing: 30

        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: widget.texts.deleteAccountHeaderDefault
            textStyle: widget.look.deleteHeaderStyle
        }
        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: widget.texts.deleteAccountText
            textStyle: widget.look.deleteBodyStyle
        }
        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: widget.texts.deleteAccountWarning(widget.services.productName)
            textStyle: widget.look.deleteBodyStyle
        }
        MouseArea {
            objectName: "deleteAccountButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: label.implicitWidth + 24
            height: 48
            onClicked: {
                const cubit = widget.cubit
                const route = widget.showDeleteAccountDialog()
                route.whenCompleted(widget, function(answer) {
                    if (answer === true && cubit) cubit.startDeleteAccount()
                })
            }

            KitText {
                id: label
                anchors.centerIn: parent
                text: widget.texts.deleteAccountButton
                textStyle: widget.look.deleteButtonStyle
            }
        }
    }

    Component {
        id: confirmation
        SettingsAlert {
            objectName: "deleteAccountDialog"
            title: widget.texts.deleteAccountDialogTitle
            message: widget.texts.deleteAccountDialogMessage
            cancelText: widget.texts.commonCancel
            confirmText: widget.texts.commonConfirm
            cancelAction: function(navigator) {
                widget.services.track("SettingsDeleteCancelClicked")
                navigator.pop()
            }
            confirmAction: function(navigator) {
                widget.services.track("SettingsDeleteConfirmClicked")
                navigator.pop(true)
            }
        }
    }
}
