import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The frame of a bottom sheet page: a panel at the bottom of its route, as high as its
// content (`contentHeight`) but at most `maxHeightFactor` of the screen, inside the safe
// area: its content ends the screen's bottom space above its edge (above the bottom inset, or
// `bottomPadding` above the edge without one), and only its colour reaches the screen's edge.
// It slides up as it comes in and closes when dragged down by more than a third of its
// height; `close()` closes its own route.
Item {
    id: frame

    property real contentHeight: 0
    property real maxHeightFactor: 1.0
    property color color: "transparent"
    property real radius: 0
    default property alias contentData: body.data
    property real dragOffset: 0
    readonly property real bottomGap: ScreenLayout.bottomSpace

    function close() {
        const navigator = Navigation.of(frame)
        if (navigator) navigator.removeRoute(navigator.routeOf(frame))
    }

    Item {
        id: panel
        objectName: "sheetPanel"
        width: frame.width
        height: Math.min(frame.contentHeight + frame.bottomGap, frame.height * frame.maxHeightFactor)
        y: frame.height - height + frame.dragOffset

        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: -frame.radius
            radius: frame.radius
            color: frame.color
        }

        // Taps on the panel stay on it rather than reaching the barrier.
        MouseArea {
            anchors.fill: parent
        }

        DragHandler {
            target: null
            xAxis.enabled: false
            onTranslationChanged: frame.dragOffset = Math.max(0, translation.y)
            onActiveChanged: {
                if (active) return
                if (frame.dragOffset > panel.height / 3) frame.close()
                else frame.dragOffset = 0
            }
        }

        Item {
            id: body
            objectName: "sheetBody"
            anchors.fill: parent
            anchors.bottomMargin: frame.bottomGap
            clip: true
        }

        transform: Translate {
            NumberAnimation on y {
                from: 200
                to: 0
                duration: 250
                easing.type: Easing.OutCubic
            }
        }
    }
}
