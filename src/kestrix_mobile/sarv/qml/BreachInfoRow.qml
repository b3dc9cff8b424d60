import QtQuick
import Kestrix.SharedUi
import Kestrix.Sarv

// One exposed data type of an address: a rounded box in the theme's container colour with
// the type's icon in a circle of the theme's primary colour and its name in dark text (the
// container is white), 16 below it. An empty key draws an empty box in place of a row.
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
            objectName: "breachInfoRowBox"
            radius: 12
            color: row.KitTheme.theme.colorScheme.primaryContainer

            RoundIconButton {
                id: icon
                anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                diameter: 32
                iconSize: 20
                background: row.KitTheme.theme.colorScheme.primary
                codePoint: SarvRules.typeIcon(row.typeKey)
            }
            KitText {
                objectName: "breachInfoRowText"
                anchors { left: icon.right; leftMargin: 10; right: parent.right; rightMargin: 10
                          verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                textStyle: TextStyles.getDark(16)
                text: row.texts ? row.texts[row.typeKey] : ""
            }
        }
    }
}
