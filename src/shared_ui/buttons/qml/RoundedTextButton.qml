import QtQuick
import Kestrix.SharedUi

// A RoundedButton whose content is one line of `text` in the style's text style (dark bold
// 18 by default). A label too long for the button shrinks to its width (not below 12) rather
// than being cut.
RoundedButton {
    id: button

    property string text

    KitText {
        objectName: "roundedTextButtonLabel"
        anchors.centerIn: parent
        text: button.text
        textStyle: button.style.textStyle
        elide: Text.ElideRight
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.min(12, font.pixelSize)
        width: Math.min(implicitWidth, button.width - 16)
        horizontalAlignment: Text.AlignHCenter
    }
}
