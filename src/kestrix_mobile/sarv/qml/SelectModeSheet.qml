import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Sarv

// The select-mode sheet of the breach list: "You have N breaches" (or, with `noVerdict`,
// "Couldn't be checked") with a close control (answers close, 0), "Select" (select, 1) and
// "Select all" (selectAll, 2).
Rectangle {
    id: sheet
    objectName: "SelectModeSheet"

    property var texts: null
    property int breachCount: 0
    property bool noVerdict: false

    color: "white"
    radius: 10

    function answer(value) {
        const navigator = Navigation.of(sheet)
        if (navigator) navigator.removeRoute(navigator.routeOf(sheet), value)
    }

    Column {
        x: 24
        y: 24
        width: sheet.width - 48

        Item {
            width: parent.width
            height: 40
            KitText {
                objectName: "selectModeCount"
                anchors { left: parent.left; right: close.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                textStyle: TextStyles.getDark(16, 0.7)
                text: !sheet.texts ? "" : sheet.noVerdict ? sheet.texts.sarvNotCheckedStatus
                                                          : sheet.texts.sarvYouHaveBreaches(sheet.breachCount)
            }
            RoundIconButton {
                id: close
                objectName: "selectModeClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                diameter: 40
                iconSize: 30
                codePoint: 0xE16A
                background: "#483FDD"
                action: function() {
                    SarvAnalytics.track("SarvSettingsClose")
                    sheet.answer(0)
                }
            }
        }
        Repeater {
            model: [{ key: "sarvSelect", value: 1, name: "selectModeSelect" },
                    { key: "sarvSelectAll", value: 2, name: "selectModeSelectAll" }]
            delegate: MouseArea {
                objectName: modelData.name
                width: parent.width
                height: label.implicitHeight + 40
                onClicked: sheet.answer(modelData.value)
                KitText {
                    id: label
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    textStyle: TextStyles.getDarkBold(18)
                    text: sheet.texts ? sheet.texts[modelData.key] : ""
                }
            }
        }
    }
}
