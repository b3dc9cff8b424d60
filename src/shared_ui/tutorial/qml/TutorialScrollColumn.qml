import QtQuick
import QtQuick.Controls.Basic
import Kestrix.Navigation
import Kestrix.SharedUi

// The body of a tutorial step: its content scrolls in a column inset `inset` left and
// right and `topInset` from the top, with the step's bottom bar (TutorialBottom, holding
// `bottomBar`) laid over the column's lower edge and blurring what scrolls under it (the
// column's end scrolls as much higher as the bar is raised above the bottom inset). While
// more of the column waits below, a scroll indicator at the end edge says so.
Item {
    id: body

    property real inset: 24
    property real topInset: 0
    default property alias content: column.data
    property alias bottomBar: bar.content
    readonly property alias flickable: flickable

    Flickable {
        id: flickable
        objectName: "tutorialScroll"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: body.topInset + column.height
        bottomMargin: ScreenLayout.safeAreaBottom
        boundsBehavior: Flickable.StopAtBounds

        ScrollIndicator.vertical: ScrollHint { objectName: "tutorialScrollHint" }

        Column {
            id: column
            objectName: "tutorialContent"
            x: body.inset
            y: body.topInset
            width: body.width - 2 * body.inset
        }
    }

    TutorialBottom {
        id: bar
        objectName: "tutorialBottomBar"
        backdropSource: flickable
    }
}
