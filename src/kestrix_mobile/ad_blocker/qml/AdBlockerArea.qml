import QtQuick
import Kestrix.SharedUi
import Kestrix.AdBlocker

// The ad blocker's dashboard tile: a card 96 high in the tiles' #F2F2FB with the feature's icon,
// its name,
// the status line in the status's colour and the switch (a small spinner while a switch
// runs). Tapping the card opens the setup guide while the extension needs setting up,
// otherwise the detail page; switching on with the extension off opens the guide too.
// Without a state holder (gallery scenes) `status` is set directly.
Rectangle {
    id: tile
    objectName: "adBlockerArea"

    property AdBlockerScreens screens: null
    property var texts: null
    readonly property AdBlockerCubit cubit: screens ? screens.cubit : null
    property string status: cubit ? cubit.status : "disabled"
    readonly property bool busy: cubit !== null && cubit.isBusy
    readonly property string statusText: !texts ? ""
        : busy ? (cubit.isEnabled ? texts.adBlockerStatusTurningOn : texts.adBlockerStatusTurningOff)
        : status === "enabled" ? texts.adBlockerStatusOn
        : status === "extensionOff" ? texts.adBlockerStatusSetupRequired
        : status === "error" ? texts.adBlockerStatusError
        : status === "rulesFailed" ? texts.adBlockerStatusRulesFailed
        : texts.adBlockerStatusOff
    // Navy, teal, orange and red in the darker shades a 12 point line needs on the card (4.5:1).
    readonly property color statusColor: busy || status === "disabled" ? Qt.rgba(0x15 / 255, 0x1D / 255, 0x51 / 255, 0.7)
        : status === "enabled" ? "#007A73"
        : status === "extensionOff" ? "#A84E20"
        : "#C0392B"

    implicitHeight: 96
    radius: 12
    color: "#F2F2FB"

    MouseArea {
        objectName: "adBlockerAreaCard"
        anchors.fill: parent
        onClicked: if (tile.screens) tile.screens.openFromTile(tile, tile.texts)
    }

    Image {
        id: icon
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        width: 32
        height: 32
        sourceSize: Qt.size(96, 96)
        source: "qrc:/assets/images/dashboard/areas/ad_blocker/main_icon.png"
    }

    Column {
        anchors {
            left: icon.right; leftMargin: 12; right: switcher.left; rightMargin: 12
            verticalCenter: parent.verticalCenter
        }
        spacing: 4

        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            text: tile.texts ? tile.texts.featureNameAdBlocker : ""
            textStyle: TextStyles.getDarkBold(16)
        }
        KitText {
            objectName: "adBlockerAreaStatus"
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            text: tile.statusText
            textStyle: TextStyles.make(12, Font.Bold, tile.statusColor)
        }
    }

    Item {
        id: switcher
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 51
        height: 31

        ProgressWidget {
            objectName: "adBlockerAreaBusy"
            anchors.centerIn: parent
            visible: tile.busy
            radius: 10
            color: "#151D51"
        }
        AdBlockerSwitch {
            objectName: "adBlockerAreaSwitch"
            anchors.fill: parent
            visible: !tile.busy
            checked: tile.cubit !== null && tile.cubit.isEnabled
            onToggled: function(on) { if (tile.screens) tile.screens.switchFromTile(tile, on, tile.texts) }
        }
    }
}
