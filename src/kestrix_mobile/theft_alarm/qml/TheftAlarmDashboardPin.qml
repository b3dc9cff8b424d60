import QtQuick
import Kestrix.SharedUi

// The PIN panel: "PIN Code" over "Change your PIN" or "Set up your PIN" (one line each),
// the chevron that opens the PIN page in set mode, and, when armed (134 high instead of
// 80), the picture below them.
TheftAlarmPanel {
    id: panel
    objectName: "theftAlarmPinPanel"

    property var texts: null
    property bool pinSet: false
    property bool armed: false

    height: armed ? 134 : 80

    Column {
        // At the top above the picture when armed, else centred: placed by y, as anchors
        // switched between the two would keep the old one for a moment.
        width: parent.width
        y: panel.armed ? 0 : (parent.height - height) / 2
        spacing: 2
        KitText {
            objectName: "theftAlarmPinTitle"
            width: parent.width
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: TextStyles.getDarkBold(14)
            text: panel.texts ? panel.texts.theftAlarmPinCodeTitle : ""
        }
        KitText {
            objectName: "theftAlarmPinStatus"
            width: parent.width
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: TextStyles.getDark(13, 0.8)
            text: !panel.texts ? "" : panel.pinSet ? panel.texts.theftAlarmChangePin : panel.texts.theftAlarmSetUpPin
        }
    }
    Image {
        visible: panel.armed
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: 64
        fillMode: Image.PreserveAspectFit
        source: "qrc:/assets/images/dashboard/areas/theft_alarm/secure_your_digital.png"
    }
}
