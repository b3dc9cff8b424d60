import QtQuick
import QtQuick.Controls.Basic
import Kestrix.SharedUi
import Kestrix.LoginFlow

// The password field with its hints: the rule list (`showRules`: sign-up, new password) or
// the incorrect-password hint, coloured by the rules (PasswordFormModel); an eye button shows
// or hides the password.
Column {
    id: widget
    objectName: "PasswordFormWidget"

    property bool showRules: false
    property bool showInvalidPasswordError: false
    property var texts: null
    property var saveAction: null
    // Not named "text": what lists items by their text must never see the password.
    readonly property alias enteredPassword: field.text
    property bool passwordVisible: false

    readonly property color red: "#ED5F59"
    readonly property color navy: "#151D51"
    readonly property color teal: "#5CD6C0"
    readonly property bool showsError: rules.hasErrors || widget.showInvalidPasswordError

    function validate() { return rules.validate(field.text) }
    function save() { if (typeof saveAction === "function") saveAction(field.text) }
    function hintText(rule) {
        if (!texts) return ""
        switch (rule) {
        case "emptyPassword": return texts.loginPasswordEmptyError
        case "length": return texts.loginPasswordRuleLength(rules.minimumLength)
        case "upperCase": return texts.loginPasswordRuleCase
        case "number": return texts.loginPasswordRuleNumber
        default: return texts.loginInvalidPasswordError
        }
    }
    function hintColor(state) {
        return state === "red" ? red : state === "green" ? "#009796" : Qt.rgba(0x15 / 255, 0x1D / 255, 0x51 / 255, 0.7)
    }

    width: parent ? parent.width : 0
    spacing: 8

    PasswordFormModel {
        id: rules
        showRules: widget.showRules
        showInvalidPasswordError: widget.showInvalidPasswordError
    }

    TextField {
        id: field
        objectName: "loginPasswordField"
        width: parent.width
        height: 56
        // Held to 128 whole characters: an emoji typed at the limit is refused, never halved.
        validator: FormattingValidator { maximumLength: 128 }
        echoMode: widget.passwordVisible ? TextInput.Normal : TextInput.Password
        passwordCharacter: "●"
        placeholderText: widget.texts ? widget.texts.sarvTypePassword : ""
        placeholderTextColor: Qt.rgba(0, 0, 0, 0.6)
        // The text keeps clear of the eye, at the right or, mirrored, at the left (paddings do
        // not mirror with the layout; the eye's anchor does).
        leftPadding: 24 + (LayoutMirroring.enabled ? eye.width : 0)
        rightPadding: 24 + (LayoutMirroring.enabled ? 0 : eye.width)
        font: TextStyles.getDark(16).fontFor(text)
        color: widget.navy
        onTextEdited: rules.textChanged(text)
        onActiveFocusChanged: if (!activeFocus && text !== "") rules.validate(text)
        background: Rectangle {
            radius: 28
            border.width: 2
            border.color: widget.showsError ? widget.red
                        : field.activeFocus ? widget.navy
                        : rules.autoValidation ? widget.teal
                        : Qt.rgba(0x15 / 255, 0x1D / 255, 0x51 / 255, 0.7)
            color: widget.showsError ? Qt.rgba(0xED / 255, 0x5F / 255, 0x59 / 255, 0.1)
                 : field.activeFocus ? "white"
                 : rules.autoValidation ? Qt.rgba(0x5C / 255, 0xD6 / 255, 0xC0 / 255, 0.1)
                 : "white"
        }
        ToolButton {
            id: eye
            objectName: "loginPasswordVisibility"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            background: null
            contentItem: KitIcon { codePoint: widget.passwordVisible ? 0xE6BD : 0xE6BE; color: widget.navy }
            onClicked: widget.passwordVisible = !widget.passwordVisible
        }
    }

    Column {
        leftPadding: 24
        rightPadding: 5
        width: parent.width
        spacing: 2

        Repeater {
            model: rules.hints
            delegate: KitText {
                objectName: "passwordHint_" + modelData.rule
                width: parent.width - 29
                wrapMode: Text.Wrap
                bottomPadding: modelData.rule === "emptyPassword" ? 5 : 0
                text: widget.hintText(modelData.rule)
                textStyle: TextStyles.readableOn(TextStyles.make(16, 400, widget.hintColor(modelData.state)), "white")
                property string hintState: modelData.state
            }
        }
    }
}
