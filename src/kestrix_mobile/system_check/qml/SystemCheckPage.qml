import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SystemCheck

// The system check page ("SystemCheck"): the app bar with the feature's name and the help
// button (the tutorial again, without its finishing button), then, inset 21 and scrolling,
// the OS-update tile, the jailbreak tile and, while a check could not be done, "Scan again".
// It shows the checks' current results and redraws when a check completes or fails.
Item {
    id: page
    objectName: "SystemCheckPage"
    // The base theme: the white title and back button of the purple pages, whatever the
    // navigator's theme is.
    KitTheme.theme: KitThemes.light

    property var routeArguments: ({})
    readonly property SystemCheckFeature feature: routeArguments.feature !== undefined ? routeArguments.feature : null
    readonly property var texts: routeArguments.texts !== undefined ? routeArguments.texts : null

    TransparentAppBar {
        id: bar
        width: page.width
        backgroundColor: "transparent"
        text: page.texts ? page.texts.featureNameDeviceCheck : ""

        Row {
            spacing: 9
            RoundIconButton {
                objectName: "systemCheckHelp"
                diameter: 36
                iconSize: 18
                codePoint: 0xE33D
                background: Qt.rgba(0x15 / 255, 0x1D / 255, 0x51 / 255, 0.3)
                action: function(navigator) { if (page.feature) page.feature.showHelp(page, page.texts) }
            }
            // Keeps the button off the screen's edge (mirrored with the row).
            Item { width: 1; height: 1 }
        }
    }

    Flickable {
        objectName: "systemCheckScroll"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: column.height + 42
        bottomMargin: ScreenLayout.safeAreaBottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 21
            y: 21
            width: parent.width - 42
            spacing: 16

            IosOsUpdateTile {
                width: parent.width
                cubit: page.feature ? page.feature.cubit : null
                texts: page.texts
            }
            IosJailbreakTile {
                width: parent.width
                cubit: page.feature ? page.feature.cubit : null
                texts: page.texts
            }
            RoundedTextButton {
                objectName: "systemCheckScanAgain"
                visible: page.feature !== null && page.feature.cubit.anyCheckFailed
                width: parent.width
                analyticsName: "SystemCheckScanAgain"
                text: page.texts ? page.texts.systemCheckScanAgain : ""
                action: function(navigator) { page.feature.scanAgain() }
            }
        }
    }
}
