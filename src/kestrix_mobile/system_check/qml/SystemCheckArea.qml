import QtQuick
import Kestrix.SharedUi
import Kestrix.SystemCheck

// The system check's dashboard tile: a card 240 high filled #F2F2FB with 12 point corners,
// 24 above and below its content: the feature's name (dark bold 16), the status line (dark
// bold 12 in the row's colour), at risk with a check that could not be done the name of that
// check (dark 11), the looping picture and a small "Scan" or "Fix" button ("SystemCheckArea")
// that opens the feature. What it shows follows `feature.tileLook`; without a feature
// (gallery scenes) `look` is set directly.
Rectangle {
    id: area
    objectName: "systemCheckArea"

    property SystemCheckFeature feature: null
    property var texts: null
    property int look: feature ? feature.tileLook : SystemCheckTile.ScanRecommended
    readonly property color rowColor: look === SystemCheckTile.AtRisk ? "#ED5F59"
                                    : look === SystemCheckTile.ProtectedDevice ? "#009796" : "#DF723A"
    // The status line in darker shades of the row's colour: the pale card needs 4.5:1.
    readonly property color subtitleColor: look === SystemCheckTile.AtRisk ? "#C0392B"
                                         : look === SystemCheckTile.ProtectedDevice ? "#007A73" : "#A84E20"
    readonly property string subtitle: !texts ? ""
        : look === SystemCheckTile.ScanRecommended ? texts.systemCheckSubtitleScanRecommended
        : look === SystemCheckTile.AtRisk ? texts.systemCheckSubtitleDeviceAtRisk
        : look === SystemCheckTile.CheckFailed ? texts.systemCheckSubtitleCheckFailed
        : texts.systemCheckSubtitleDeviceProtected
    // At risk while a check could not be done: the tile names that check below its status.
    readonly property string uncheckedNote: !texts || !feature || look !== SystemCheckTile.AtRisk ? ""
        : feature.cubit.osCheckFailed ? texts.systemCheckOsHeaderCheckFailed
        : feature.cubit.jailbreakCheckFailed ? texts.systemCheckJailbreakHeaderCheckFailed : ""

    implicitHeight: 240
    radius: 12
    color: "#F2F2FB"

    Column {
        id: top
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 24; leftMargin: 8; rightMargin: 8 }
        spacing: 4

        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: area.texts ? area.texts.featureNameDeviceCheck : ""
            textStyle: TextStyles.getDarkBold(16)
        }
        KitText {
            objectName: "systemCheckAreaSubtitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: area.subtitle
            wrapMode: Text.Wrap
            textStyle: TextStyles.withColor(TextStyles.getDarkBold(12), area.subtitleColor)
        }
        KitText {
            objectName: "systemCheckAreaUncheckedNote"
            visible: text !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: area.uncheckedNote
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDark(11)
        }
    }

    SystemCheckAnimation {
        anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: button.top }
        color: area.rowColor
    }

    RoundedTextButton {
        id: button
        objectName: "systemCheckAreaButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: Math.min(implicitWidth, area.width - 16)
        style: RoundedButtonStyles.small(TextStyles.getDarkBold(14))
        analyticsName: "SystemCheckArea"
        text: !area.texts ? "" : area.look === SystemCheckTile.AtRisk ? area.texts.systemCheckButtonFix : area.texts.sarvScanButton
        action: function(navigator) { if (area.feature) area.feature.open(area, area.texts) }
    }
}
