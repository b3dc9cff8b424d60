import QtQuick
import Kestrix.Sarv

// The placeholders of the breach list while it loads: one per expected card, at most 10,
// 8 apart.
Column {
    id: list
    objectName: "loadingBreachList"

    property int count: 0

    spacing: 8

    Repeater {
        model: SarvRules.loadingCardCount(list.count)
        delegate: LoadingBreachWidget { width: list.width }
    }
}
