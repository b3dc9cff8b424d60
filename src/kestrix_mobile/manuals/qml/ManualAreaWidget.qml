import QtQuick
import Kestrix.SharedUi
import Kestrix.Manuals

// One area tile on the shared area card: the heading, and 10 under it the progress bar of
// the area's finished recommendations; the area's picture (94 high) at the end.
AreaWidget {
    id: tile
    objectName: "manualAreaWidget"

    property var area: ({})
    property var texts: null

    content: Component {
        Column {
            topPadding: 16
            bottomPadding: 16
            spacing: 10
            KitText {
                width: parent.width
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLightBold(16)
                text: tile.area.heading || ""
            }
            ManualProgressBar {
                finished: tile.area.finished || 0
                total: tile.area.total || 0
                texts: tile.texts
            }
        }
    }
    trailing: Component {
        Image {
            height: 94
            width: 94
            fillMode: Image.PreserveAspectFit
            source: tile.area.picture ? "qrc:/" + tile.area.picture : ""
        }
    }
}
