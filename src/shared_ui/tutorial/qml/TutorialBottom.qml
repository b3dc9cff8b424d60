import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The bottom bar of a tutorial step: full width at the bottom of its parent, as tall as
// its children (laid out top to bottom, centred across, padding 24 / 15 / 24 / 24), over a
// gradient from #EBEBEE at 20 % to opaque #EBEBEE and a blur (sigma 2) of `backdropSource`,
// the step content scrolling under it. Without shader effects the blur is left out. Its
// parent's bottom is the screen's (the tutorial's sheet): the children keep their bottom
// padding above the bottom safe-area inset, and the bar's background runs to the edge.
Item {
    id: bottom

    property Item backdropSource: null
    default property alias content: column.data

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    implicitHeight: column.implicitHeight + 15 + 24 + ScreenLayout.safeAreaBottom
    height: implicitHeight
    clip: true

    BackdropBlur {
        anchors.fill: parent
        source: bottom.backdropSource
        sigma: 2
    }

    Rectangle {
        objectName: "tutorialBottomGradient"
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0xEB / 255, 0xEB / 255, 0xEE / 255, 0.2) }
            GradientStop { position: 1.0; color: "#EBEBEE" }
        }
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 24; rightMargin: 24; topMargin: 15 }
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i)
                children[i].anchors.horizontalCenter = column.horizontalCenter
        }
    }
}
