import QtQuick
import Kestrix.SharedUi
import Kestrix.TheftAlarm

// The anti-theft alarm's dashboard tile: a card 186 high when disarmed and 240 when armed
// (the change animates over 200 ms, anchored at the top) with the feature's icon, name and
// status, the arming switch, and two panels side by side (the instruction panel or the
// sound panel, and the PIN panel). When the phone cannot run the alarm the reason shows
// under the card, and on a phone that lacks a part the switch and the PIN panel rest, so
// that nothing starts that could not end armed. Redrawn on every state of the alarm's
// state holder;
// without a feature (gallery scenes) its inputs are set directly.
Item {
    id: tile
    objectName: "theftAlarmArea"

    property TheftAlarmFeature feature: null
    property var texts: null
    readonly property var cubit: feature ? feature.cubit : null
    property bool armed: cubit ? cubit.isEnabled : false
    property bool pinSet: cubit ? cubit.isPinSet : false
    property string soundTitle: cubit ? cubit.selectedSound.title : "Alarm"
    property string unavailable: cubit ? cubit.unavailable : ""
    property bool canArm: cubit ? cubit.canArm : true

    implicitWidth: parent ? parent.width : 0
    height: card.height + (notice.visible ? notice.height + 8 : 0)

    TheftAlarmScreens {
        id: screens
        feature: tile.feature
        texts: tile.texts
    }

    Rectangle {
        id: card
        objectName: "theftAlarmCard"
        width: parent.width
        height: tile.armed ? 240 : 186
        radius: 12
        color: "#F2F2FB"
        clip: true
        Behavior on height { NumberAnimation { duration: 200 } }

        Item {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
            height: 44

            Image {
                id: icon
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: 40
                height: 40
                source: tile.armed ? "qrc:/assets/images/dashboard/areas/theft_alarm/main_icon_on.png"
                                   : "qrc:/assets/images/dashboard/areas/theft_alarm/main_icon_off.png"
            }
            Column {
                anchors { left: icon.right; leftMargin: 10; right: switcher.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                KitText {
                    width: parent.width
                    elide: Text.ElideRight
                    textStyle: TextStyles.getDarkBold(16)
                    text: tile.texts ? tile.texts.featureNameTheftAlarm : ""
                }
                KitText {
                    objectName: "theftAlarmStatus"
                    width: parent.width
                    elide: Text.ElideRight
                    textStyle: TextStyles.getDark(14, 0.7)
                    text: !tile.texts ? "" : tile.armed ? tile.texts.theftAlarmStatusOn : tile.texts.theftAlarmStatusOff
                }
            }

            // The arming switch, showing whether the alarm is armed.
            KitSwitch {
                id: switcher
                objectName: "theftAlarmSwitch"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                checked: tile.armed
                enabled: tile.canArm
                opacity: enabled ? 1 : 0.4
                onColor: "#34C759"
                offColor: "#8E8E93"
                knobDuration: 150
                onToggled: function(on) { screens.toggleArming(on, tile) }
            }
        }

        Row {
            id: body
            anchors { left: parent.left; right: parent.right; top: header.bottom; margins: 16 }
            spacing: 8
            readonly property real panelWidth: (width - spacing) / 2

            TheftAlarmDashboardManual {
                visible: tile.armed
                width: body.panelWidth
                texts: tile.texts
                help: function() {
                    screens.track("TheftAlarmDashboardInstructionClicked")
                    screens.showTutorial(tile, true, null)
                }
            }
            TheftAlarmDashboardSound {
                visible: !tile.armed
                width: body.panelWidth
                texts: tile.texts
                soundTitle: tile.soundTitle
                action: function() { screens.openSoundsPage(tile) }
            }
            TheftAlarmDashboardPin {
                width: body.panelWidth
                texts: tile.texts
                pinSet: tile.pinSet
                armed: tile.armed
                action: tile.canArm ? function() { screens.changePin(tile) } : null
            }
        }
    }

    KitText {
        id: notice
        objectName: "theftAlarmUnavailable"
        anchors { top: card.bottom; topMargin: 8; left: parent.left; right: parent.right; leftMargin: 4; rightMargin: 4 }
        visible: tile.unavailable !== ""
        wrapMode: Text.Wrap
        // The critical red, darkened to read on the dashboard's white.
        textStyle: TextStyles.make(14, 700, "#C0392B")
        text: !tile.texts ? ""
              : tile.unavailable === "noGyroscope" ? tile.texts.theftAlarmNoGyroscope
              : tile.unavailable === "noSoundOutput" ? tile.texts.theftAlarmNoSoundOutput
              : tile.texts.theftAlarmMotionWatchFailed
    }
}
