import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Manuals

// The areas page ("Recommendations"): the feature's name with the guide's subtitle and the
// info button (the tutorial again, without "Set up now"), then the area tiles; it redraws
// after every marking and language change.
Item {
    id: page
    objectName: "AntiSpySetupPage"
    KitTheme.theme: KitThemes.light

    property var routeArguments: ({})
    readonly property AntiSpySetupFeature feature: routeArguments.feature !== undefined ? routeArguments.feature : null
    property QtObject texts: routeArguments.texts !== undefined ? routeArguments.texts : null

    TransparentAppBar {
        id: bar
        width: page.width
        backgroundColor: "transparent"
        text: page.texts ? page.texts.featureNameAntiSpySetup : ""

        Row {
            RoundIconButton {
                objectName: "antiSpySetupInfo"
                diameter: 36
                iconSize: 18
                codePoint: 0xE33D
                background: Qt.rgba(0x15 / 255, 0x1D / 255, 0x51 / 255, 0.3)
                action: function() { if (page.feature) page.feature.showHelp(page, page.texts) }
            }
            Item { width: 9; height: 1 }
        }
    }

    KitText {
        id: subtitle
        objectName: "antiSpySetupSubtitle"
        anchors { top: bar.bottom; left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: TextStyles.getLight(14, 0.7)
        text: page.texts ? page.texts.manualsProtectGuideSubtitle : ""
    }

    Flickable {
        objectName: "antiSpySetupScroll"
        anchors { left: parent.left; right: parent.right; top: subtitle.bottom; topMargin: 16; bottom: parent.bottom }
        contentHeight: column.height + 24
        bottomMargin: ScreenLayout.safeAreaBottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 16
            width: parent.width - 32

            Repeater {
                model: page.feature ? page.feature.areas : []
                ManualAreaWidget {
                    objectName: "manualArea" + index
                    width: column.width
                    area: modelData
                    texts: page.texts
                    onTapped: page.feature.openArea(page, index, page.texts)
                }
            }
        }
    }
}
