import QtQuick
import Kestrix.SharedUi

// A text in a kit text style: the style gives the font (for the text shown, so letters that
// join keep their joins) and the colour. Its alignment follows the layout rather than the
// text's own script: a Latin name in a mirrored (Arabic) layout starts at the right too.
// It is plain text: a network's name or an address that looks like markup shows as it is.
// A text styled on purpose sets `textFormat` and writes every value it puts between its
// tags through KitMarkup.escaped. Lines of a text that holds a capital with a mark above (É,
// Ü, Ż) stand as far apart as the font's line spacing, so the mark keeps clear of the line
// above (the font's own lines are only as tall as its ascent and descent).
Text {
    property var textStyle: TextStyles.getDark(16)

    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    font: textStyle.fontFor(text)
    lineHeight: lineCount > 1 ? textStyle.lineHeightFor(text) : 1
    color: textStyle.color
}
