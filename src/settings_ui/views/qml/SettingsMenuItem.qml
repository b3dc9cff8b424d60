import QtQuick
import Kestrix.SharedUi
import Kestrix.SettingsUi

// A row of the settings pages: the optional icon in a 48-high box, the title, and, when the
// row has an action, ">" at the end (pointing to the end of the row: "<" in right-to-left
// layouts). The whole row (and the ">") calls `action`; a row without one does nothing.
// The pressed row shows a rounded ink in the splash colour. The title reads whole, also where
// it is a value from outside (the account's address): shrunk to fit its line or, too long for
// it even at the smallest size, broken over lines that the row grows for, its icon and ">"
// centred beside them.
Item {
    id: row

    property string title
    property int icon: 0
    property var action: null
    property var look: SettingsThemes.of(row)

    implicitWidth: parent ? parent.width : 0
    implicitHeight: Math.max(68, titleText.height + 20)

    Rectangle {
        anchors.fill: parent
        radius: 100
        color: row.look.splashColor
        visible: touch.pressed && row.action !== null
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        enabled: row.action !== null && row.enabled
        onClicked: row.action()
    }

    Row {
        anchors { fill: parent; topMargin: 10; bottomMargin: 10 }

        Item { width: 12; height: 48 }

        Item {
            visible: row.icon !== 0
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 48

            Loader {
                anchors.centerIn: parent
                active: row.icon !== 0
                sourceComponent: KitIcon {
                    codePoint: row.icon
                    color: row.look.iconColor
                }
            }
        }

        Item { width: 12; height: 48 }

        FitText {
            id: titleText
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 24 - (row.icon !== 0 ? 24 : 0) - 48
            horizontalAlignment: Text.AlignLeft
            text: row.title
            textStyle: row.look.menuTextStyle
        }

        KitText {
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            objectName: "settingsRowArrow"
            text: row.action === null ? "" : row.LayoutMirroring.enabled ? "<" : ">"
            textStyle: row.look.arrowStyle
        }
    }
}
