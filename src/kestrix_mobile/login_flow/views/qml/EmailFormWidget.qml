import QtQuick
import QtQuick.Controls.Basic
import Kestrix.SharedUi
import Kestrix.LoginFlow

// The e-mail field: checks its own syntax when the form validates it or it loses the focus,
// and shows the flow's error (`primaryError`) under it, whole, with its tappable part
// ("contact us" opens support, "Try logging in." flips to sign-in). It never cuts what was
// typed into another address: past the 254 characters of an address the text stays and the
// check calls it invalid.
Column {
    id: widget
    objectName: "EmailFormWidget"

    property string initialEmail
    property string primaryError
    property bool readOnly: false
    property var texts: null
    property var saveAction: null
    property var contactUsAction: null
    property var tryLoggingInAction: null
    readonly property alias text: field.text

    readonly property color red: "#ED5F59"
    readonly property color navy: "#151D51"
    readonly property color teal: "#5CD6C0"
    readonly property bool hasError: emailCheck.errorKind !== ""

    function validate() { return emailCheck.validate(field.text) }
    // The address stays; the verdict on it goes until the next check.
    function clearCheck() { emailCheck.clearCheck() }
    function save() { if (typeof saveAction === "function") saveAction(field.text) }

    width: parent ? parent.width : 0

    EmailFormModel {
        id: emailCheck
        primaryError: widget.primaryError
    }

    TextField {
        id: field
        objectName: "loginEmailField"
        width: parent.width
        height: 56
        text: widget.initialEmail
        readOnly: widget.readOnly
        enabled: !widget.readOnly
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        placeholderText: widget.texts ? widget.texts.loginEmailHint : ""
        placeholderTextColor: Qt.rgba(0, 0, 0, 0.6)
        leftPadding: 24
        rightPadding: 24
        font: TextStyles.getDark(16).fontFor(text)
        color: widget.navy
        onActiveFocusChanged: if (!activeFocus && text !== "") emailCheck.validate(text)
        background: Rectangle {
            radius: 28
            border.width: 2
            border.color: widget.hasError ? widget.red
                        : field.activeFocus ? widget.navy
                        : emailCheck.validationState === "ok" && widget.primaryError === "" ? widget.teal
                        : Qt.rgba(0x15 / 255, 0x1D / 255, 0x51 / 255, 0.2)
            color: widget.hasError ? Qt.rgba(0xED / 255, 0x5F / 255, 0x59 / 255, 0.1)
                 : widget.readOnly ? Qt.rgba(0x15 / 255, 0x1D / 255, 0x51 / 255, 0.1)
                 : field.activeFocus ? "white"
                 : emailCheck.validationState === "ok" ? Qt.rgba(0x5C / 255, 0xD6 / 255, 0xC0 / 255, 0.1)
                 : "white"
        }
    }

    Item {
        visible: !widget.hasError
        width: 1
        height: 10
    }
    KitText {
        id: error
        objectName: "loginEmailError"
        visible: widget.hasError
        leftPadding: 24
        rightPadding: 5
        topPadding: 8
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        textStyle: TextStyles.readableOn(TextStyles.make(16, 400, widget.red), "white")
        linkColor: textStyle.color
        readonly property string message: widget.texts && emailCheck.errorKey !== "" ? widget.texts[emailCheck.errorKey] : ""
        readonly property string link: !widget.texts ? ""
                                      : emailCheck.errorKind === "chat" ? widget.texts.loginContactUs
                                      : emailCheck.errorKind === "login" ? widget.texts.loginTryLoggingIn : ""
        text: KitMarkup.escaped(message) + (link === "" ? ""
              : "<a href=\"action:" + emailCheck.errorKind + "\">" + KitMarkup.escaped(link) + "</a>")
        onLinkActivated: function(target) {
            if (target === "action:chat") {
                LoginFlowRules.track("ContactSupportLoginForm")
                if (typeof widget.contactUsAction === "function") widget.contactUsAction()
            } else if (target === "action:login" && typeof widget.tryLoggingInAction === "function") {
                widget.tryLoggingInAction()
            }
        }
    }
}
