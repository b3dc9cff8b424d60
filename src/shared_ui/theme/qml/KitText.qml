import QtQuick
import Kestrix.SharedUi

// A text in a kit text style: the style gives the font (for the text shown, so letters that
// join keep their joins) and the colour. Its alignment follows the layout rather than the
// text's own script: a Latin name in a mirrored (Arabic) layout starts at the right too.
Text {
    property var textStyle: TextStyles.getDark(16)

    horizontalAlignment: Text.AlignLeft
    font: textStyle.fontFor(text)
    color: textStyle.color
}
