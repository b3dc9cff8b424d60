import QtQuick
import Kestrix.SharedUi

// The "how it works" text of a tutorial step: Markdown with dark 16 paragraphs at line
// height 1.5, numbered lists, bold, and inline application assets 24 high.
CustomMarkdownWidget {
    width: parent ? parent.width : implicitWidth
    paragraphStyle: TextStyles.getDark(16)
    lineHeight: 1.5
    imageHeight: 24
}
