import QtQuick
import Kestrix.SharedUi

// The verification-code entry: characters spread with one blank between them (at most 7
// with the blanks, so 4 characters), typed digits of any system the App reads held as
// Western digits (so the code reads in the order typed); `codeChanged` reports every edit
// with the spaced text.
RoundedTextFormField {
    id: field

    signal codeChanged(string text)

    westernDigits: true
    spacing: true
    maximumLength: 7
    onEdited: function(text) { field.codeChanged(text) }
}
