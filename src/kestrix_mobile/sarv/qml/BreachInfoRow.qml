import QtQuick
import Kestrix.SharedUi
import Kestrix.Sarv

// One exposed data type of an address: a rounded box in the theme's container colour with
// the type's icon in a circle and its name, 16 below it. An empty key draws an empty box in
// place of a row.
Item {
    id: row
    objectName: "breachInfoRow"

    property string typeKey: ""
    property var texts: null

    implicitHeight: typeKey === "" ? 0 : 52 + 16

    Loader {
        active: row.typeKey !== ""
        width: row.width
        height: 52
        sourceComponent: Rectangle {
            radius: 12
            color: row.KitTheme.theme.colorScheme.primaryContainer

            RoundIconButton {
                id: icon
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                diameter: 32
                iconSize: 20
                codePoint: SarvRules.typeIcon(row.typeKey)
            }
            KitText {
                objectName: "breachInfoRowText"
                anchors { left: icon.right; leftMargin: 10; right: parent.right; rightMargin: 10
                          verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                textStyle: TextStyles.getLight(16)
                text: row.texts ? row.texts[row.typeKey] : ""
            }
        }
    }
}
