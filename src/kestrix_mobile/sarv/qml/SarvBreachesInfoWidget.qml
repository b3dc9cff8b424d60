import QtQuick
import Kestrix.SharedUi
import Kestrix.Sarv

// How many breaches an address has and which kinds of personal data they exposed: with at
// least one type name (known or not) the count sentence and one row per type; without any,
// the count alone as a big number over "data breaches found." in the count's plural form.
Item {
    id: widget
    objectName: "sarvBreachesInfoWidget"

    property var types: []
    property int count: 0
    property var texts: null
    readonly property var rows: SarvRules.typeRows(types)
    readonly property bool foundTypes: rows.length > 0

    implicitHeight: foundTypes ? found.implicitHeight : notFound.implicitHeight

    Column {
        id: found
        objectName: "foundedTypes"
        visible: widget.foundTypes
        x: 39
        width: widget.width - 78

        KitText {
            objectName: "dataBreachesFound"
            width: parent.width
            wrapMode: Text.Wrap
            textStyle: TextStyles.getLightBold(28)
            text: widget.texts ? widget.texts.sarvDataBreachesFound(widget.count) : ""
        }
        Item { width: 1; height: 8 }
        KitText {
            width: parent.width
            wrapMode: Text.Wrap
            textStyle: TextStyles.getLight(16, 0.85)
            text: widget.texts ? widget.texts.sarvExposedDataIncludes : ""
        }
        Item { width: 1; height: 24 }
        Repeater {
            model: widget.rows
            delegate: BreachInfoRow { width: found.width; typeKey: modelData; texts: widget.texts }
        }
    }

    Column {
        id: notFound
        objectName: "notFoundedTypes"
        visible: !widget.foundTypes
        width: widget.width

        KitText {
            objectName: "breachCountNumber"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textStyle: TextStyles.getLightBold(84)
            text: widget.texts ? widget.texts.number(widget.count) : widget.count
        }
        Item { width: 1; height: 10 }
        KitText {
            objectName: "breachCountLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getLightBold(28)
            text: widget.texts ? widget.texts.sarvDataBreachesFoundLabel(widget.count) : ""
        }
    }
}
