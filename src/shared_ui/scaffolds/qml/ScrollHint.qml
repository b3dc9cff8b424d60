import QtQuick
import QtQuick.Controls.Basic

// The scroll indicator of a list that says plainly that it scrolls: set as its
// `ScrollIndicator.vertical`, it shows at the end edge while the list moves and while more
// of its content waits below (its end margin included).
ScrollIndicator {
    // The list it is set on.
    readonly property Item list: parent

    active: list !== null && (list.moving || (list.contentHeight + list.bottomMargin > list.height + 1 && !list.atYEnd))
}
