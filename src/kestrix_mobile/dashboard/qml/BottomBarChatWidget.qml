import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Dashboard

// The floating bottom bar of the dashboard's root page: Home, e-mail support and Settings
// on a rounded, blurred, translucent bar with a white hairline border, 78 points from each
// side and 6 above the screen's bottom space (30 from the bottom edge, or 6 above a bottom
// inset). A 49-point circle slides behind the selected tab; a pressed tab shrinks a little.
// The support tab opens the e-mail support sheet through `openEmailSupport` (a function of
// the navigator), when one is given.
Item {
    id: bar
    objectName: "bottomBarChatWidget"

    property DashboardRootCubit cubit: null
    property var texts: null
    property var openEmailSupport: null
    // What the bar blurs: the page under it.
    property Item backdropSource: null
    readonly property real tabWidth: width / 3
    readonly property bool rightToLeft: LayoutMirroring.enabled

    anchors {
        left: parent.left
        right: parent.right
        bottom: parent.bottom
        leftMargin: 78
        rightMargin: 78
        bottomMargin: ScreenLayout.bottomSpace + 6
    }
    height: 62

    BottomBarChatModel {
        id: tabs
        cubit: bar.cubit
    }

    RoundedClip {
        anchors.fill: parent
        radius: 31

        BackdropBlur {
            anchors.fill: parent
            source: bar.backdropSource
            sigma: 10
            tint: Qt.rgba(1, 1, 1, 0.7)
            radius: 31
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 31
        color: "transparent"
        border.width: 1
        border.color: "white"
    }

    Rectangle {
        objectName: "bottomBarSelection"
        width: 49
        height: 49
        radius: 24.5
        color: KitColors.navy
        y: (bar.height - height) / 2
        x: (tabs.slotOf(tabs.selectedIndex, bar.rightToLeft) + 0.5) * bar.tabWidth - width / 2

        Behavior on x {
            NumberAnimation { duration: 340; easing.type: Easing.OutCubic }
        }
    }

    Row {
        anchors.fill: parent

        Repeater {
            model: tabs.tabs

            Item {
                id: tab
                objectName: ["bottomBarHome", "bottomBarSupport", "bottomBarSettings"][index]

                required property var modelData
                required property int index
                readonly property bool selected: tabs.selectedIndex === index
                readonly property color tint: selected ? "white" : KitColors.navy

                width: bar.tabWidth
                height: bar.height
                scale: touch.pressed ? 0.9 : 1.0

                Behavior on scale {
                    NumberAnimation { duration: 120; easing.type: Easing.OutQuad }
                }

                Column {
                    anchors.centerIn: parent
                    spacing: 2

                    KitIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        codePoint: tab.selected ? tab.modelData.selectedIcon : tab.modelData.icon
                        size: 22
                        color: tab.tint
                    }

                    // Long labels ("Email support" in some languages, "الإعدادات") take a
                    // second line and, if they must, a smaller size; they are never cut, and
                    // they stay inside the selection circle behind them.
                    KitText {
                        objectName: "bottomBarLabel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 44
                        height: 24
                        horizontalAlignment: Text.AlignHCenter
                        // Whole words: a word too long shrinks rather than breaks.
                        wrapMode: Text.WordWrap
                        lineHeight: 0.9
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 7
                        text: bar.texts ? bar.texts[tab.modelData.labelKey] : ""
                        textStyle: TextStyles.withColor(TextStyles.getDarkBold(10), tab.tint)
                    }
                }

                MouseArea {
                    id: touch
                    anchors.fill: parent
                    onClicked: {
                        const opensSupport = tabs.tap(tab.index)
                        if (opensSupport && typeof bar.openEmailSupport === "function") {
                            bar.openEmailSupport(Navigation.of(bar))
                        }
                    }
                }
            }
        }
    }
}
