import QtQuick
import Kestrix.SharedUi

// Markdown text drawn as a column of blocks, each with 8 points above and below. The
// style settings stand for the renderer's configuration (paragraph style and line height,
// link colour and weight, inline image height); `listCards` switches on the kit's list
// rendering: every entry a white rounded card, numbered entries with a purple step number.
// Tapped links go to `urlOpener` (the App's is AppServices.urlOpener; without one a tapped
// link stays closed). `digits` writes the list numbers the widget draws ("1." markers and
// step numbers) in the language's digits: a catalogue object, whose number(n) it calls
// (without one they are Western digits). Digits inside the text stay as written. The text is parsed when the widget is created and when a setting
// changes, not on re-layout.
Column {
    id: widget

    property string text: ""
    property var paragraphStyle: undefined
    property real lineHeight: 1.0
    property color linkColor: "#0645AD"
    property bool boldLinks: false
    property int imageHeight: 0
    property url assetRoot: "qrc:/"
    property bool listCards: false
    property UrlOpener urlOpener: null
    property var digits: null
    readonly property alias document: markdown

    MarkdownDocument {
        id: markdown
        text: widget.text
        assetRoot: widget.assetRoot
        imageHeight: widget.imageHeight
        boldLinks: widget.boldLinks
        urlOpener: widget.urlOpener
    }

    MarkdownBlockColumn {
        objectName: "markdownBlocks"
        width: widget.width
        blocks: markdown.blocks
        view: widget
        blockMargin: 8
    }
}
