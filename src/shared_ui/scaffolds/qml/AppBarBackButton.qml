import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The app bars' back button: the back arrow (24) in the middle of the 56-point leading
// slot at the bar's start, so it stands 16 in from the screen edge on every page, and at
// the right, pointing right, in right-to-left layouts. A press calls `action` (without
// arguments) or, without one, goes back on the nearest navigator.
MouseArea {
    id: button
    objectName: "appBarBackButton"

    property color color: "white"
    property var action: null

    width: 56
    height: 56
    onClicked: {
        if (typeof button.action === "function") button.action()
        else Navigation.of(button).maybePop()
    }

    KitIcon {
        anchors.centerIn: parent
        codePoint: 0xE093
        size: 24
        color: button.color
    }
}
