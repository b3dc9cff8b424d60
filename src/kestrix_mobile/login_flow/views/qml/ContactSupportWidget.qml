import QtQuick
import Kestrix.SharedUi
import Kestrix.LoginFlow as Login

// Help under the code entry: "Contact support" and two ready questions, each opening the
// support sheet.
Rectangle {
    id: widget

    property var texts: null
    property var openEmailSupport: null
    readonly property color buttonFill: Qt.rgba(0x5C / 255, 0xD6 / 255, 0xC0 / 255, 0.2)
    // The teal labels, darkened as far as the pale teal of their buttons on the card needs.
    readonly property var buttonText: TextStyles.readableOn(TextStyles.withColor(TextStyles.getDarkBold(18), "#009796"),
                                                            Qt.tint(widget.color, widget.buttonFill))

    function support() { if (typeof openEmailSupport === "function") openEmailSupport() }

    width: parent ? parent.width : 0
    height: column.implicitHeight + 16
    radius: 16
    color: "white"

    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24

        RoundedTextButton {
            objectName: "loginContactSupport"
            width: parent.width
            style: RoundedButtonStyles.transparent
            text: widget.texts ? widget.texts.loginContactSupport : ""
            analyticsName: "VerifyEmailContactSupport"
            action: function() { widget.support() }
        }
        KitText {
            width: parent.width
            topPadding: 10
            bottomPadding: 6
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: widget.texts ? widget.texts.loginSelectQuestion : ""
            textStyle: TextStyles.getDark(16, 0.7)
        }
        Login.FilledProgressButton {
            objectName: "loginWrongCode"
            label: widget.texts ? widget.texts.loginWrongCode : ""
            color: widget.buttonFill
            textStyle: widget.buttonText
            onClicked: {
                Login.LoginFlowRules.track("WrongCodeChatButtonPressed")
                widget.support()
            }
        }
        Item { width: 1; height: 16 }
        Login.FilledProgressButton {
            objectName: "loginCantGetCode"
            label: widget.texts ? widget.texts.loginCantGetCode : ""
            color: widget.buttonFill
            textStyle: widget.buttonText
            onClicked: {
                Login.LoginFlowRules.track("CantGetCodeButtonPressed")
                widget.support()
            }
        }
    }
}
