import QtQuick

// One route on a navigator, bottom to top: the barrier over the routes below, the route's
// background and the page. The navigator fades this whole item in and out.
Item {
    id: frame

    property color barrierColor: "transparent"
    property bool modal: true
    property bool barrierDismissible: false
    property url backgroundSource
    readonly property Item content: pageArea

    signal barrierTapped()

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: frame.barrierColor
        visible: frame.barrierColor.a > 0
    }

    MouseArea {
        objectName: "routeBarrier"
        anchors.fill: parent
        enabled: frame.modal
        onClicked: if (frame.barrierDismissible) frame.barrierTapped()
    }

    Loader {
        anchors.fill: parent
        active: frame.backgroundSource.toString() !== ""
        source: frame.backgroundSource
    }

    Item {
        id: pageArea
        anchors.fill: parent
    }
}
