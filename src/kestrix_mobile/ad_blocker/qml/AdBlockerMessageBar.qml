import QtQuick
import Kestrix.SharedUi

// A message floating at the bottom of a page for 4 seconds: `show(text)` replaces the one
// shown and starts the 4 seconds again.
Rectangle {
    id: bar
    objectName: "adBlockerMessageBar"

    property string message: ""

    function show(text) {
        message = text
        shown.restart()
    }

    visible: shown.running
    height: Math.max(48, label.implicitHeight + 28)
    radius: 8
    color: "#151D51"

    Timer {
        id: shown
        interval: 4000
    }

    KitText {
        id: label
        objectName: "adBlockerMessageText"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        text: bar.message
        textStyle: TextStyles.make(14, Font.Medium, "white")
    }
}
