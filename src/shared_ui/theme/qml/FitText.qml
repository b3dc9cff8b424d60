import QtQuick
import Kestrix.SharedUi

// A kit text that is never cut: it wraps at word boundaries within its width and, where its
// lines do not fit the room it has, shrinks (not below 10 px) until they do. The room is
// `lines` lines of this text at the style's size and its line height (a line of Arabic, drawn
// in a fallback font, is taller than a Latin one), or the height the text is given (anchored
// or set) when `lines` is 0. A word wider than the text shrinks it too, rather than being
// broken or running past it; a word still wider at 10 px keeps the style's size and breaks
// where the line ends. A layout sizes it by `naturalWidth`, never by `implicitWidth`: the
// drawn size follows the width, and its implicit width the drawn size.
KitText {
    id: fitText

    property int lines: 0
    // Its longest word's width at the style's size: the least width that shows it unshrunk.
    readonly property real longestWordWidth: {
        let longest = 0
        for (const word of text.split(/\s+/)) longest = Math.max(longest, metrics.advanceWidth(word))
        return longest
    }
    // Its width on one line at the style's size, as a text draws it: the most width it can use.
    readonly property real naturalWidth: Math.ceil(oneLine.implicitWidth)
    readonly property bool breaksWords: width > 0 && longestWordWidth * minimumPixelSize > width * metrics.font.pixelSize

    height: lines > 0 ? Math.min(implicitHeight, lines * Math.ceil(Math.max(metrics.height, line.height) * lineHeight))
                      : implicitHeight
    wrapMode: breaksWords ? Text.Wrap : Text.WordWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: 10
    // The style's size is the most the fitting tries; it starts smaller where the longest
    // word needs that to fit the width (the fitting itself only looks at the height).
    font: {
        const font = textStyle.fontFor(text)
        if (!breaksWords && width > 0 && longestWordWidth > width)
            font.pixelSize = Math.floor(font.pixelSize * width / longestWordWidth)
        return font
    }

    FontMetrics {
        id: metrics
        font: fitText.textStyle.fontFor(fitText.text)
    }

    // The text on one line at the style's size, laid out as drawn (text metrics measure marked
    // Arabic short) and not shown.
    KitText {
        id: oneLine
        visible: false
        textStyle: fitText.textStyle
        text: fitText.text
    }

    // The text on one line at the style's size: as tall as the tallest font it is drawn in.
    TextMetrics {
        id: line
        font: metrics.font
        text: fitText.text
    }
}
