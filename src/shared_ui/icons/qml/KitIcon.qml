import QtQuick
import Kestrix.SharedUi

// An icon of the icon table, by the code point screens name it with
// (KitIcon { codePoint: 0xE047; size: 16; color: "white" }). With matchTextDirection it is
// mirrored in right-to-left layouts: by default for the icons the table marks as following
// the text direction (arrows, chevrons).
Text {
    id: icon

    property int codePoint: 0
    property real size: 24
    property bool matchTextDirection: KitIcons.followsTextDirection(codePoint)

    width: size
    height: size
    textFormat: Text.PlainText
    text: KitIcons.glyph(codePoint)
    font.family: KitIcons.family
    font.pixelSize: Math.max(1, Math.round(size))
    color: "white"
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    transform: Scale {
        origin.x: icon.width / 2
        xScale: icon.matchTextDirection && icon.LayoutMirroring.enabled ? -1 : 1
    }
}
