import QtQuick
import Kestrix.ScreenUnlock

// The photo grid: two columns of square tiles ((screen width - 48) / 2) 16 apart both ways,
// in the order of `pictures` (awaiting review first, newest first), 24 above and below.
Column {
    id: tiles
    objectName: "unlockImagesGrid"

    property var pictures: []
    property real screenWidth: 390
    property var ageOf: null
    property var open: null

    readonly property real tileSize: (screenWidth - 48) / 2

    width: 2 * tileSize + 16
    topPadding: 24
    bottomPadding: 24

    // As wide as two tiles also with one photo, so that a mirrored layout starts the first
    // tile at the right.
    Grid {
        width: tiles.width
        columns: 2
        spacing: 16

        Repeater {
            model: tiles.pictures

            ImageTileWidget {
                width: tiles.tileSize
                height: tiles.tileSize
                picture: modelData
                ageOf: tiles.ageOf
                open: tiles.open
            }
        }
    }
}
