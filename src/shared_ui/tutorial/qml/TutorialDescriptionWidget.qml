import QtQuick
import Kestrix.SharedUi

// A centred paragraph of regular and bold runs in dark 16: `parts` is a list of
// { text, fontWeight } maps (400 regular, 700 bold).
Text {
    id: description

    property var parts: []
    readonly property var textStyle: TextStyles.getDark(16)

    TutorialDescription {
        id: model
        parts: description.parts
    }

    textFormat: Text.RichText
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    font: textStyle.fontFor(text)
    color: textStyle.color
    text: model.html
}
