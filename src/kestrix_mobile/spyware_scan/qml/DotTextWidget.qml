import QtQuick
import Kestrix.SharedUi

// A bullet line: "• " and the text (taking the rest of the width) in one style, 2 above
// and below.
Item {
    id: line

    property string text
    property var textStyle: TextStyles.getDark(16)

    implicitWidth: parent ? parent.width : 0
    implicitHeight: body.implicitHeight + 4

    KitText {
        id: bullet
        y: 2
        text: "• "
        textStyle: line.textStyle
    }

    KitText {
        id: body
        y: 2
        anchors { left: bullet.right; right: parent.right }
        text: line.text
        textStyle: line.textStyle
        wrapMode: Text.Wrap
    }
}
