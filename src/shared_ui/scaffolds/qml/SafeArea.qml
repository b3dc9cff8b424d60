import QtQuick
import Kestrix.Navigation

// Keeps its content out of the main view's safe-area insets on the edges named in `edges`
// (all four unless told otherwise; e.g. Qt.LeftEdge | Qt.RightEdge | Qt.BottomEdge): the
// content area is inset by the current inset of each such edge and reaches the item's own
// edge on the others, so what lies in a kept inset is only what is drawn behind the item.
// Children lay out in the content area (anchors.fill: parent fills it). The insets are the
// screen's own: they are not mirrored with the layout.
Item {
    id: area

    property int edges: Qt.LeftEdge | Qt.TopEdge | Qt.RightEdge | Qt.BottomEdge
    default property alias content: contentArea.data

    Item {
        id: contentArea
        objectName: "safeAreaContent"

        readonly property real insetLeft: area.edges & Qt.LeftEdge ? ScreenLayout.safeAreaLeft : 0
        readonly property real insetTop: area.edges & Qt.TopEdge ? ScreenLayout.safeAreaTop : 0
        readonly property real insetRight: area.edges & Qt.RightEdge ? ScreenLayout.safeAreaRight : 0
        readonly property real insetBottom: area.edges & Qt.BottomEdge ? ScreenLayout.safeAreaBottom : 0

        x: insetLeft
        y: insetTop
        width: Math.max(0, area.width - insetLeft - insetRight)
        height: Math.max(0, area.height - insetTop - insetBottom)
    }
}
