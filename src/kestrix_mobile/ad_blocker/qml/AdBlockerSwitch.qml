import QtQuick
import Kestrix.SharedUi

// The ad blocker's look of the kit switch (the tile's and the detail page's): teal when on,
// the knob outlined, no transition, and a touch area 8 px wider than the track on every side.
KitSwitch {
    onColor: "#009796"
    offColor: "#C7C8D6"
    knobBorderColor: "#1A151D51"
    tapMargin: 8
}
