import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// A coloured header whose lower edge is a wide arc: the lower half of a circle centred
// `centreOffset` above the top edge (70 unless given), touching the bottom edge in the
// middle. `topPaddingStrip` adds a strip of the colour over the status bar area. The
// child sits at the bottom centre, 50 below the top. It is as wide as the view unless its
// owner makes it narrower (a dialog), and the arc then centres on its own width. A header at
// the top of a card rounds its corners by the card's `cornerRadius`.
Item {
    id: widget

    property real shapeHeight: 0
    property real centreOffset: 70
    property color color: "white"
    property bool topPaddingStrip: false
    property real cornerRadius: 0
    default property alias content: childArea.data
    // The width of the view the widget is shown in (the screen's until it is in one).
    readonly property real viewWidth: Window.width > 0 ? Window.width : ScreenLayout.getWidth(widget)

    implicitWidth: viewWidth
    implicitHeight: strip.height + widget.shapeHeight

    Rectangle {
        id: strip
        objectName: "halfCircleStrip"
        width: widget.topPaddingStrip ? widget.width : 0
        height: widget.topPaddingStrip ? ScreenLayout.topPadding : 0
        color: widget.color
    }

    Item {
        y: strip.height
        width: widget.width
        height: widget.shapeHeight

        HalfCircleItem {
            objectName: "halfCircle"
            anchors.fill: parent
            color: widget.color
            shapeHeight: widget.shapeHeight
            centreOffset: widget.centreOffset
            cornerRadius: widget.cornerRadius
        }

        Item {
            id: childArea
            anchors { fill: parent; topMargin: 50 }
            onChildrenChanged: {
                for (let i = 0; i < children.length; ++i) {
                    children[i].anchors.horizontalCenter = childArea.horizontalCenter
                    children[i].anchors.bottom = childArea.bottom
                }
            }
        }
    }
}
