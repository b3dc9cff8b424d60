import QtQuick
import Kestrix.SharedUi

// Shows the content of `builder` and refreshes it every 60 seconds while it lives (on the UI
// clock). The content is made once and keeps its state; what it binds to `ticks` or `now`
// (the clock's time of the last tick) is evaluated anew at every tick, so time-dependent
// content stays current:
//   PeriodicWidget { id: tile; builder: Component { KitText { text: ago(photo.time, tile.now) } } }
Item {
    id: periodic

    property Component builder: null
    readonly property alias ticks: ticker.ticks
    readonly property alias now: ticker.now
    readonly property alias content: loader.item

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    PeriodicTicker {
        id: ticker
    }

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: periodic.builder
    }
}
