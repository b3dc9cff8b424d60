import QtQuick
import Kestrix.SharedUi

// The detector's numbered steps in Markdown, line height 1.5, with the inline pictures of
// the App's assets drawn 24 high.
CustomMarkdownWidget {
    lineHeight: 1.5
    imageHeight: 24
}
