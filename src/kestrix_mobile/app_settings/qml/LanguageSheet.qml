import QtQuick
import QtQuick.Controls.Basic
import Kestrix.SharedUi
import Kestrix.Support

// The language sheet: the system-default row, then the eight languages. A chosen row gives a
// selection click (routeArguments.haptics; the gallery has none), sets the app's language
// (routeArguments.cubit) and closes the sheet; the marks follow the state. Where the sheet's
// height does not hold every row, the list scrolls and its scroll indicator says so.
SheetFrame {
    id: sheet
    objectName: "LanguageSheet"

    property var routeArguments: ({})
    readonly property var cubit: routeArguments.cubit
    readonly property var haptics: routeArguments.haptics
    readonly property var texts: routeArguments.localization ? routeArguments.localization.texts : null
    readonly property color navy: "#151D51"

    function choose(code) {
        if (sheet.haptics)
            sheet.haptics.selectionClick()
        sheet.cubit.chooseLanguage(code)
        sheet.close()
    }

    color: "#FAFAFE"
    radius: 28
    maxHeightFactor: 0.85
    contentHeight: header.height + rows.implicitHeight + 28

    Column {
        id: header
        width: parent.width
        topPadding: 10
        bottomPadding: 12
        spacing: 4

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 5
            radius: 3
            color: Qt.rgba(0, 0, 0, 0.12)
        }
        Item { width: 1; height: 12 }
        KitText {
            x: 16
            width: parent.width - 32
            text: sheet.texts ? sheet.texts.settingsLanguageSelectTitle : ""
            textStyle: TextStyles.make(22, 700, sheet.navy)
        }
        KitText {
            x: 16
            width: parent.width - 32
            text: sheet.texts ? sheet.texts.settingsLanguageSheetSubtitle : ""
            textStyle: TextStyles.make(13, 500, Qt.rgba(0, 0, 0, 0.55))
        }
    }

    Flickable {
        objectName: "languageList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentHeight: rows.implicitHeight + 28

        ScrollIndicator.vertical: ScrollHint { objectName: "languageListHint" }

        Column {
            id: rows
            x: 16
            y: 4
            width: parent.width - 32
            spacing: 8

            LanguageRow {
                objectName: "languageRow_system"
                iconCodePoint: 0xF00C6
                label: sheet.texts ? sheet.texts.settingsLanguageSystemDefault : ""
                selected: sheet.cubit && sheet.cubit.localeCode === ""
                onChosen: sheet.choose(undefined)
            }
            Item { width: 1; height: 8 }
            Repeater {
                model: sheet.cubit ? sheet.cubit.languages : []
                delegate: LanguageRow {
                    objectName: "languageRow_" + modelData.code
                    code: modelData.code
                    label: modelData.nativeName
                    selected: sheet.cubit && sheet.cubit.localeCode === modelData.code
                    onChosen: sheet.choose(modelData.code)
                }
            }
        }
    }
}
