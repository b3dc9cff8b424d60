import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.TheftAlarm

// The PIN page (route "TheftAlarm"), white on the purple background: the app bar "PIN
// Code" (with its back button in set mode only), the lock, the heading, four markers that
// shake sideways on a miss, and the keypad. Route arguments: texts, and either `entry` (check
// mode, made by TheftAlarmTrigger) or `feature` (set mode: the page makes its entry, and a
// confirmed PIN, stored by then, ends in pinConfirmed(); one that could not be stored is
// said under the markers until the next digit). The digits stay in the entry; the page
// shows only how many there are. It never closes itself. It takes the keyboard focus:
// typed digits press the keypad's keys. Without an entry (gallery scenes) `mode`, `length`,
// `confirming` and `notStored` are set directly.
Item {
    id: page
    objectName: "TheftAlarmPinPage"

    property var routeArguments: ({})
    property var texts: routeArguments.texts || null
    readonly property TheftAlarmFeature feature: routeArguments.feature || null
    property TheftAlarmPinEntry entry: routeArguments.entry || null

    property int mode: entry ? entry.mode : PinMode.Set
    property int length: entry ? entry.length : 0
    property bool confirming: entry ? entry.confirming : false
    property bool notStored: entry ? entry.notStored : false
    // The markers' sideways offset in points (the shake).
    property real shakeOffset: 0

    signal pinConfirmed()

    Component.onCompleted: {
        if (!entry && feature) entry = feature.createSetPinEntry(page)
        forceActiveFocus()
    }

    // A keyboard presses the same keys: its digits (of any system the entry reads) and
    // backspace.
    Keys.onPressed: function(event) {
        if (!page.entry) return
        if (event.key === Qt.Key_Backspace) page.entry.pressDelete()
        else page.entry.typeText(event.text)
    }

    Connections {
        target: page.entry
        function onShake() { shake.restart() }
        function onConfirmed() { page.pinConfirmed() }
    }

    // 400 ms over five segments weighted 1, 2, 2, 2, 1 (0, -10, 10, -10, 10, 0) on the
    // ease-in-out cubic curve.
    property real shakeProgress: 0
    onShakeProgressChanged: {
        const stops = [0, 1 / 8, 3 / 8, 5 / 8, 7 / 8, 1]
        const values = [0, -10, 10, -10, 10, 0]
        for (let i = 1; i < stops.length; ++i) {
            if (shakeProgress <= stops[i]) {
                const t = (shakeProgress - stops[i - 1]) / (stops[i] - stops[i - 1])
                shakeOffset = values[i - 1] + (values[i] - values[i - 1]) * t
                return
            }
        }
        shakeOffset = 0
    }
    NumberAnimation {
        id: shake
        target: page
        property: "shakeProgress"
        from: 0
        to: 1
        duration: 400
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
    }

    AppBackground {
        anchors.fill: parent
    }

    TransparentAppBar {
        id: bar
        width: parent.width
        backgroundColor: "transparent"
        foregroundColor: "white"
        titleStyle: TextStyles.getLightBold(18)
        text: page.texts ? page.texts.theftAlarmPinCodeTitle : ""
        backButtonVisible: page.mode === PinMode.Set
    }

    Column {
        id: top
        anchors { top: bar.bottom; topMargin: 16; left: parent.left; right: parent.right; leftMargin: 24; rightMargin: 24 }
        spacing: 16

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80
            source: "qrc:/assets/images/icons/lock_transparent.png"
        }

        KitText {
            objectName: "pinHeading"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getLightBold(22)
            text: !page.texts ? ""
                  : page.mode === PinMode.Check ? page.texts.theftAlarmEnterPinCode
                  : page.confirming ? page.texts.theftAlarmConfirmPinCode : page.texts.theftAlarmCreatePinCode
        }

        Row {
            objectName: "pinMarkers"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: page.shakeOffset
            spacing: 20
            Repeater {
                model: 4
                Rectangle {
                    width: 16
                    height: 16
                    radius: 8
                    color: index < page.length ? "white" : "transparent"
                    border.color: index < page.length ? "white" : Qt.rgba(1, 1, 1, 0.5)
                    border.width: 2
                }
            }
        }

        KitText {
            objectName: "pinNotStored"
            visible: page.notStored
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getLight(16)
            text: page.texts ? page.texts.theftAlarmPinNotSaved : ""
        }
    }

    Grid {
        id: keypad
        objectName: "pinKeypad"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: ScreenLayout.bottomSpace + 32 }
        columns: 3
        columnSpacing: 28
        rowSpacing: 18
        // The digits keep their order in right-to-left layouts, as on a phone's keypad.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", "<"]
            Item {
                width: 72
                height: 72
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: key.pressed ? Qt.rgba(1, 1, 1, 0.2) : "transparent"
                    border.color: "white"
                    border.width: modelData !== "" && modelData !== "<" ? 1.5 : 0
                }
                KitText {
                    anchors.centerIn: parent
                    visible: modelData !== "<"
                    textStyle: TextStyles.getLight(28)
                    text: page.texts ? page.texts.digits(modelData) : modelData
                }
                Image {
                    anchors.centerIn: parent
                    visible: modelData === "<"
                    width: 32
                    height: 32
                    source: "qrc:/assets/images/dashboard/areas/theft_alarm/icons/backspace.png"
                }
                MouseArea {
                    id: key
                    objectName: modelData === "<" ? "pinKeyDelete" : "pinKey" + modelData
                    anchors.fill: parent
                    enabled: modelData !== "" && page.entry !== null
                    onClicked: modelData === "<" ? page.entry.pressDelete() : page.entry.pressDigit(Number(modelData))
                }
            }
        }
    }
}
