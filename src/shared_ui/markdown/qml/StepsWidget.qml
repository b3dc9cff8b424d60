import QtQuick
import Kestrix.SharedUi

// Step-by-step instructions: Markdown with dark 16 paragraphs (line height 1.2), bold
// underlined purple (#483FDD) links, 24-point inline asset images and the list cards.
CustomMarkdownWidget {
    paragraphStyle: TextStyles.getDark(16)
    lineHeight: 1.2
    linkColor: "#483FDD"
    boldLinks: true
    imageHeight: 24
    listCards: true
}
