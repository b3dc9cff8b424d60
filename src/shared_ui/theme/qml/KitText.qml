import QtQuick
import Kestrix.SharedUi

// A text in a kit text style: the style gives the font and the colour.
Text {
    property var textStyle: TextStyles.getDark(16)

    font: textStyle.font
    color: textStyle.color
}
