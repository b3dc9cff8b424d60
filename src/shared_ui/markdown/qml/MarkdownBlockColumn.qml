import QtQuick
import Kestrix.SharedUi

// The blocks of a Markdown text or of one list entry, one under the other, each with
// `blockMargin` above and below. `view` is the CustomMarkdownWidget whose style applies.
// Its baselineOffset is the first line's baseline when the first block is text.
Column {
    id: column

    property var blocks: []
    property Item view: null
    property real blockMargin: 0

    // The view's paragraph style, or null for the plain defaults (black 14).
    readonly property var paragraphStyle: view && view.paragraphStyle !== undefined ? view.paragraphStyle : null

    Repeater {
        model: column.blocks

        Item {
            id: blockItem

            required property var modelData
            required property int index

            width: column.width
            height: loader.height + 2 * column.blockMargin

            Loader {
                id: loader
                y: column.blockMargin
                width: parent.width
                sourceComponent: {
                    switch (blockItem.modelData.kind) {
                    case "list": return listBlock
                    case "quote": return quoteBlock
                    case "rule": return ruleBlock
                    default: return textBlock
                    }
                }

                Component {
                    id: textBlock

                    Text {
                        id: textItem
                        objectName: "markdownText"
                        readonly property bool heading: blockItem.modelData.kind === "heading"
                        width: loader.width
                        textFormat: Text.StyledText
                        wrapMode: Text.Wrap
                        // Follows the layout, not the script of the text's first word.
                        horizontalAlignment: Text.AlignLeft
                        // A mirrored layout reads its paragraphs right to left also where they
                        // start with a Latin word, so "Settings > Apps" points the reading way.
                        text: (column.LayoutMirroring.enabled ? "\u200F" : "") + blockItem.modelData.html
                        font.family: blockItem.modelData.kind === "code" ? "monospace"
                                     : (column.paragraphStyle ? column.paragraphStyle.family : "")
                        font.pixelSize: heading ? [24, 20, 18, 16, 14, 12][blockItem.modelData.level - 1]
                                                : (column.paragraphStyle ? column.paragraphStyle.size : 14)
                        font.weight: heading ? Font.Bold
                                             : (column.paragraphStyle ? column.paragraphStyle.weight : Font.Normal)
                        font.letterSpacing: column.paragraphStyle ? column.paragraphStyle.fontFor(text).letterSpacing : 0
                        color: column.paragraphStyle ? column.paragraphStyle.color : "black"
                        lineHeight: column.view ? column.view.lineHeight : 1
                        linkColor: column.view ? column.view.linkColor : "#0645AD"
                        onLinkActivated: link => column.view.document.openLink(link)

                        Binding {
                            target: column
                            property: "baselineOffset"
                            value: column.blockMargin + textItem.baselineOffset
                            when: blockItem.index === 0
                        }
                    }
                }

                Component {
                    id: listBlock

                    MarkdownList {
                        width: loader.width
                        block: blockItem.modelData
                        view: column.view
                    }
                }

                Component {
                    id: quoteBlock

                    Item {
                        width: loader.width
                        height: quoted.height

                        Rectangle {
                            width: 3
                            height: parent.height
                            color: Qt.rgba(0.5, 0.5, 0.5, 0.5)
                        }

                        Loader {
                            id: quoted
                            x: 12
                            width: parent.width - 12
                            source: "MarkdownBlockColumn.qml"
                            onLoaded: {
                                item.view = column.view
                                item.blocks = blockItem.modelData.children
                            }
                        }
                    }
                }

                Component {
                    id: ruleBlock

                    Rectangle {
                        width: loader.width
                        height: 1
                        color: Qt.rgba(0.5, 0.5, 0.5, 0.5)
                    }
                }
            }
        }
    }
}
