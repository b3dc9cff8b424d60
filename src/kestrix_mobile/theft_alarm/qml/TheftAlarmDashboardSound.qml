import QtQuick
import Kestrix.SharedUi
import Kestrix.TheftAlarm

// The sound panel (disarmed): 80 high, the sound picture, "Sound" over the selected sound's
// display name (up to two lines), and the chevron that opens the sounds page.
TheftAlarmPanel {
    id: panel
    objectName: "theftAlarmSoundPanel"

    property var texts: null
    property string soundTitle: "Alarm"

    height: 80

    Image {
        id: picture
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 32
        height: 32
        source: "qrc:/assets/images/dashboard/areas/theft_alarm/sound_alert.png"
    }
    Column {
        anchors { left: picture.right; leftMargin: 8; right: parent.right; verticalCenter: parent.verticalCenter }
        KitText {
            width: parent.width
            elide: Text.ElideRight
            textStyle: TextStyles.getDarkBold(14)
            text: panel.texts ? panel.texts.theftAlarmSoundTitle : ""
        }
        FitText {
            objectName: "theftAlarmSoundName"
            width: parent.width
            // Two lines: the longer names ("Cabina di pilotaggio", "Spielzeugsirene") are
            // shown whole.
            lines: 2
            textStyle: TextStyles.getDark(13, 0.8)
            text: AlarmSoundL10n.title(panel.soundTitle, panel.texts)
        }
    }
}
