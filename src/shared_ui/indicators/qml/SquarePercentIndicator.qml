import QtQuick
import Kestrix.SharedUi

// The score outline: a 130 x 60 pill drawn grey (#C6C7D9), with the part for `progress`
// (a fraction) in `progressColor`, starting about the middle of the top edge and running
// clockwise; the child (the score text) sits inside.
Item {
    id: indicator

    property real progress: 0
    property color progressColor: "white"
    default property alias content: inner.data

    implicitWidth: 130
    implicitHeight: 60

    ScoreOutlineItem {
        objectName: "scoreOutline"
        x: -strokeWidth / 2
        y: -strokeWidth / 2
        width: indicator.width + strokeWidth
        height: indicator.height + strokeWidth
        progress: indicator.progress
        progressColor: indicator.progressColor
    }

    Item {
        id: inner
        anchors.fill: parent
    }
}
