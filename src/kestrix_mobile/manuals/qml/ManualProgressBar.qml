import QtQuick
import Kestrix.SharedUi

// An area's progress: a bar 100 by 5 with round ends, teal over a pale track, filled to
// finished / total, then the count finished (teal, or white while none is done) over the
// total; drawn on the purple pages.
Row {
    id: bar

    property int finished: 0
    property int total: 0
    // Writes the counts in the language's digits (a catalogue object); Western without one.
    property var texts: null

    function number(n) { return texts ? texts.number(n) : String(n) }

    spacing: 6

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 100
        height: 5
        radius: 3
        color: Qt.rgba(1, 1, 1, 0.5)
        Rectangle {
            objectName: "manualProgressFill"
            // Fills from the start of the line: the right in a mirrored layout.
            anchors.left: parent.left
            width: bar.total > 0 ? parent.width * bar.finished / bar.total : 0
            height: parent.height
            radius: 3
            color: "#5CD6C0"
        }
    }
    Row {
        LayoutMirroring.enabled: false
        KitText {
            objectName: "manualProgressFinished"
            textStyle: bar.finished > 0 ? TextStyles.getPrimaryBold(14) : TextStyles.getLightBold(14)
            text: bar.number(bar.finished)
        }
        KitText {
            textStyle: TextStyles.getLight(14, 0.5)
            text: "/" + bar.number(bar.total)
        }
    }
}
