import QtQuick
import Kestrix.SharedUi

// The e-mail entry: e-mail keyboard; no error for an empty text or while `needValidating`
// is off; then `customValidator` (text to an error text or undefined) decides alone when
// given, else the syntax check ("Email is not valid"). `changed` reports every edit.
RoundedTextFormField {
    id: field

    property bool needValidating: false
    property var customValidator: null

    signal changed(string text)

    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    validator: function(text) { return FieldRules.emailError(text, field.needValidating, field.customValidator) }
    onEdited: function(text) { field.changed(text) }
}
