import QtQuick
import Kestrix.SharedUi

// One kind of threat with its share: the tile title (emphasised) and subtitle in one text
// on the left, on the right the share as "N %" over a bar filled to it, and, when
// `spiesTextVisible`, "threats use it" beneath, wrapped within the share's width. `warning`
// draws the share and its bar in the theme's error colour (the onboarding's summary).
Rectangle {
    id: tile

    property var info: ({})
    property var texts: null
    property bool spiesTextVisible: false
    property string spiesText: texts ? texts.activationThreatsUseIt : ""
    property bool warning: false
    readonly property color accent: warning ? KitTheme.theme.colorScheme.error : KitTheme.theme.colorScheme.primary

    implicitHeight: Math.max(100, content.implicitHeight + 16)
    radius: 12
    color: "#FFFFFF"
    border.color: "#E3E4F0"

    Row {
        id: content
        anchors { fill: parent; margins: 8 }
        spacing: 8

        KitText {
            width: parent.width - 128
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            textStyle: TextStyles.getDark(16)
            text: "<b>" + KitMarkup.escaped(tile.info.tileTitle || "") + "</b>"
                  + KitMarkup.escaped(tile.info.tileSubtitle || "")
        }

        Column {
            width: 120
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            KitText {
                objectName: "percentTileValue"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textStyle: TextStyles.getDarkBold(35)
                color: tile.warning ? tile.accent : textStyle.color
                text: (tile.texts ? tile.texts.number(tile.info.percent || 0) : (tile.info.percent || 0)) + " %"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 110
                height: 8
                radius: 10
                color: "#D9D9D9"
                Rectangle {
                    anchors.left: parent.left
                    width: parent.width * (tile.info.percent || 0) / 100
                    height: parent.height
                    radius: 10
                    color: tile.accent
                }
            }
            FitText {
                width: parent.width
                visible: tile.spiesTextVisible
                horizontalAlignment: Text.AlignHCenter
                textStyle: TextStyles.getDark(12)
                text: tile.spiesText
            }
        }
    }
}
