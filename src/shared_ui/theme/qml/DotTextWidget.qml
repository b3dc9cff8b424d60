import QtQuick
import Kestrix.SharedUi

// A bullet line: "•" and the text (taking the rest of the width) in one style, 2 above
// and below. The text's wrapped lines start under its first word, not under the bullet.
Item {
    id: line

    property string text
    property var textStyle: TextStyles.getDark(16)

    implicitWidth: parent ? parent.width : 0
    implicitHeight: body.implicitHeight + 4

    KitText {
        id: bullet
        y: 2
        // Anchored, so that a mirrored layout puts it at the right with the text left of it.
        anchors.left: parent.left
        text: "•"
        textStyle: line.textStyle
    }

    KitText {
        id: body
        y: 2
        // The gap as a margin, which mirrors with the layout (a trailing blank would not).
        anchors { left: bullet.right; right: parent.right; leftMargin: 5 }
        text: line.text
        textStyle: line.textStyle
        wrapMode: Text.Wrap
    }
}
