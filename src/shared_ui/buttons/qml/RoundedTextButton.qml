import QtQuick
import Kestrix.SharedUi

// A RoundedButton whose content is one line of `text` in the style's text style (dark bold
// 18 by default).
RoundedButton {
    id: button

    property string text

    KitText {
        anchors.centerIn: parent
        text: button.text
        textStyle: button.style.textStyle
        elide: Text.ElideRight
        maximumLineCount: 1
        width: Math.min(implicitWidth, button.width - 16)
        horizontalAlignment: Text.AlignHCenter
    }
}
