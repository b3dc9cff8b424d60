import QtQuick
import Kestrix.SharedUi

// One row of the language sheet: the code chip, the language's own name and the selection
// mark. `code` empty with `iconCodePoint` set makes the system-default row.
Rectangle {
    id: row

    property string code
    property string label
    property bool selected: false
    property int iconCodePoint: 0
    signal chosen()

    readonly property color accent: "#483FDD"
    readonly property color navy: "#151D51"

    width: parent ? parent.width : 0
    height: content.implicitHeight + 24
    radius: 16
    color: selected ? Qt.rgba(0x48 / 255, 0x3F / 255, 0xDD / 255, 0.08) : "white"
    border.width: 1
    border.color: selected ? Qt.rgba(0x48 / 255, 0x3F / 255, 0xDD / 255, 0.35) : Qt.rgba(0, 0, 0, 0.05)
    Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }

    Row {
        id: content
        x: 14
        y: 12
        width: row.width - 28
        spacing: 14

        Rectangle {
            id: chip
            width: 40
            height: 40
            radius: 12
            color: "#F0F0F8"
            gradient: row.selected || row.iconCodePoint !== 0 ? accentGradient : null
            Behavior on color { ColorAnimation { duration: 220 } }

            Gradient {
                id: accentGradient
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#483FDD" }
                GradientStop { position: 1; color: "#7C42D5" }
            }
            KitText {
                visible: row.iconCodePoint === 0
                anchors.centerIn: parent
                // A code reads left to right in every language.
                LayoutMirroring.enabled: false
                text: row.code.toUpperCase()
                textStyle: TextStyles.make(13, 800, row.selected ? "white" : "#5A5F8A")
            }
            Loader {
                active: row.iconCodePoint !== 0
                anchors.centerIn: parent
                sourceComponent: KitIcon { codePoint: row.iconCodePoint; size: 22; color: "white" }
            }
        }
        KitText {
            width: content.width - chip.width - mark.width - 2 * content.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            // Every name starts at the row's reading start, Arabic among Latin names too.
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            textStyle: TextStyles.make(16, row.iconCodePoint !== 0 ? 600 : (row.selected ? 700 : 500), row.navy)
        }
        Item {
            id: mark
            width: 26
            height: 26
            anchors.verticalCenter: parent.verticalCenter

            Rectangle {
                objectName: "languageSelectedMark"
                anchors.fill: parent
                radius: 13
                opacity: row.selected ? 1 : 0
                scale: row.selected ? 1 : 0.6
                Behavior on opacity { NumberAnimation { duration: 200 } }
                Behavior on scale { NumberAnimation { duration: 200 } }
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#483FDD" }
                    GradientStop { position: 1; color: "#7C42D5" }
                }
                KitIcon { anchors.centerIn: parent; codePoint: 0xF636; size: 18; color: "white" }
            }
            Rectangle {
                anchors.centerIn: parent
                width: 22
                height: 22
                radius: 11
                color: "transparent"
                border.width: 1.5
                border.color: Qt.rgba(0, 0, 0, 0.12)
                opacity: row.selected ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 200 } }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: row.chosen()
    }
}
