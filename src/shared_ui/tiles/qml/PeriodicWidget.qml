import QtQuick
import Kestrix.SharedUi

// Builds `builder` when shown and again every 60 seconds while it lives (on the UI
// clock), so time-dependent content stays current.
Item {
    id: periodic

    property Component builder: null
    readonly property alias rebuilds: ticker.ticks

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    PeriodicTicker {
        id: ticker
        onTicked: {
            loader.sourceComponent = null
            loader.sourceComponent = periodic.builder
        }
    }

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: periodic.builder
    }
}
