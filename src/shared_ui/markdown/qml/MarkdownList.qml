import QtQuick
import Kestrix.SharedUi

// One Markdown list. With the view's `listCards`: every entry is a white card (radius 12,
// padding 16, 4 above and below) holding a row of the step number (numbered lists only;
// a zero-size box otherwise), a gap of 16 and the entry's content. Without: a plain list
// with "1." or bullet markers in the paragraphs' font. Under LayoutMirroring the number or
// marker stands at the right, the content left of it. Numbers and markers stand beside the
// entry's first line, however many lines the entry takes.
Column {
    id: list

    property var block: ({})
    property Item view: null
    readonly property bool cards: view !== null && view.listCards
    readonly property var paragraphStyle: view && view.paragraphStyle !== undefined ? view.paragraphStyle : null
    readonly property bool mirrored: LayoutMirroring.enabled
    readonly property real lineHeight: view ? view.lineHeight : 1
    // An entry's number in the view's digits.
    function numberText(n) { return view && view.digits ? view.digits.number(n) : String(n) }
    // The height of the entries' first line, in the paragraphs' font.
    readonly property real firstLineHeight: lineMetrics.height * lineHeight

    FontMetrics {
        id: lineMetrics
        font: list.paragraphStyle ? list.paragraphStyle.font : Qt.font({ pixelSize: 14 })
    }

    Repeater {
        model: list.block.items

        Item {
            id: entry

            required property var modelData
            required property int index

            objectName: list.cards ? "markdownCard" : "markdownListItem"
            width: list.width
            height: list.cards ? card.height + 8 : row.height

            Rectangle {
                id: card
                visible: list.cards
                y: 4
                width: parent.width
                height: row.height + 32
                color: "white"
                border.color: "white"
                border.width: 1
                radius: 12
            }

            // The number (or a zero-size box in bullet cards), a gap, then the content.
            Item {
                id: row
                x: list.cards ? 16 : 0
                y: list.cards ? 20 : 0
                width: parent.width - 2 * x
                height: Math.max(content.y + content.height, leading.y + leading.height)

                Item {
                    id: leading
                    x: list.mirrored ? row.width - width : 0
                    width: list.cards ? (list.block.ordered ? 24 : 0) : marker.implicitWidth
                    height: list.cards ? width : marker.implicitHeight
                    // A number disc centred on the first line; a marker on its baseline (a line
                    // with an inline picture stands taller than the marker's).
                    y: list.cards ? Math.max(0, (list.firstLineHeight - height) / 2)
                                  : Math.max(0, content.firstBaseline - marker.baselineOffset)

                    StepNumber {
                        visible: list.cards && list.block.ordered
                        number: list.numberText(entry.modelData.number)
                    }

                    Text {
                        id: marker
                        objectName: "markdownListMarker"
                        visible: !list.cards
                        textFormat: Text.PlainText
                        text: list.block.ordered ? list.numberText(entry.modelData.number) + "." : "\u2022"
                        font.family: list.paragraphStyle ? list.paragraphStyle.family : ""
                        font.pixelSize: list.paragraphStyle ? list.paragraphStyle.size : 14
                        font.weight: list.paragraphStyle ? list.paragraphStyle.weight : Font.Normal
                        color: list.paragraphStyle ? list.paragraphStyle.color : "black"
                    }
                }

                Loader {
                    id: content
                    readonly property real indent: leading.width + (list.cards ? 16 : 6)
                    x: list.mirrored ? 0 : indent
                    // A first line lower than the disc is centred on it.
                    readonly property real firstBaseline: item ? item.baselineOffset : 0
                    y: list.cards ? Math.max(0, (leading.height - list.firstLineHeight) / 2)
                                  : Math.max(0, marker.baselineOffset - firstBaseline)
                    // Only the width is set: the entry's blocks give the height.
                    width: row.width - indent
                    source: "MarkdownBlockColumn.qml"
                    onLoaded: {
                        item.view = list.view
                        item.blocks = entry.modelData.blocks
                    }
                }
            }
        }
    }
}
