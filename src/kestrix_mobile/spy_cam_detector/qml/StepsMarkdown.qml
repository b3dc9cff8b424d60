import QtQuick
import Kestrix.SharedUi

// The detector's numbered steps in Markdown, in the App's dark 16 at line height 1.5, with
// the inline pictures of the App's assets drawn 24 high.
CustomMarkdownWidget {
    paragraphStyle: TextStyles.getDark(16)
    lineHeight: 1.5
    imageHeight: 24
}
