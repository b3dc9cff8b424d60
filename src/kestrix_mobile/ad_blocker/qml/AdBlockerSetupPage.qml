import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.AdBlocker

// The guide to switching on the browser's extension ("AdBlockerSetup"): the title, the
// subtitle, four steps (a 48 x 48 white tile with the step's picture, then its text) and
// "I've enabled it" at the bottom, which switches the blocker on and, when the extension is
// still off or the rules did not load, says so for 4 seconds. While shown it asks the host
// every 3 seconds and closes itself once the extension is on.
Rectangle {
    id: page
    objectName: "AdBlockerSetupPage"

    property var routeArguments: ({})
    readonly property AdBlockerScreens screens: routeArguments.screens !== undefined ? routeArguments.screens : null
    readonly property var texts: routeArguments.texts !== undefined ? routeArguments.texts : null
    readonly property AdBlockerCubit cubit: screens ? screens.cubit : null
    readonly property string folder: "qrc:/assets/images/dashboard/areas/ad_blocker/"

    color: "#F2F2FB"

    Component.onCompleted: if (screens) screens.watchSetup(page)

    TransparentAppBar {
        id: bar
        width: page.width
        backgroundColor: "transparent"
        foregroundColor: "#151D51"
        titleStyle: TextStyles.getDarkBold(18)
        text: page.texts ? page.texts.featureNameAdBlocker : ""
    }

    Flickable {
        objectName: "adBlockerSetupScroll"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: doneButton.top }
        contentHeight: column.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 24
            y: 16
            width: parent.width - 48
            spacing: 12

            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: page.texts ? page.texts.adBlockerSetupTitle : ""
                textStyle: TextStyles.getDarkBold(24)
            }
            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: page.texts ? page.texts.adBlockerSetupSubtitle : ""
                textStyle: TextStyles.getDark(16, 0.7)
            }
            Item { width: 1; height: 8 }
            Repeater {
                model: !page.texts ? [] : [
                    { text: page.texts.adBlockerSetupStep1, picture: "setup_settings.png", rounded: false },
                    { text: page.texts.adBlockerSetupStep2, picture: "setup_safari.png", rounded: false },
                    { text: page.texts.adBlockerSetupStep3, picture: "app_icon.png", rounded: true },
                    { text: page.texts.adBlockerSetupStep4, picture: "main_icon.png", rounded: false }
                ]
                // One step.
                Item {
                    required property var modelData
                    required property int index
                    objectName: "adBlockerSetupStep" + (index + 1)
                    width: column.width
                    height: Math.max(48, stepText.implicitHeight)

                    Rectangle {
                        id: stepTile
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        width: 48
                        height: 48
                        radius: 12
                        color: "white"

                        RoundedClip {
                            anchors.centerIn: parent
                            width: 32
                            height: 32
                            radius: modelData.rounded ? 8 : 0
                            Image {
                                anchors.fill: parent
                                sourceSize: Qt.size(96, 96)
                                source: page.folder + modelData.picture
                            }
                        }
                    }
                    KitText {
                        id: stepText
                        anchors { left: stepTile.right; leftMargin: 16; right: parent.right; verticalCenter: parent.verticalCenter }
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        text: modelData.text
                        textStyle: TextStyles.getDark(16)
                    }
                }
            }
        }
    }

    RoundedTextButton {
        id: doneButton
        objectName: "adBlockerSetupDone"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom
                  bottomMargin: 32 + ScreenLayout.safeAreaBottom }
        width: page.width - 32
        analyticsName: "AdBlockerSetupDone"
        text: page.texts ? page.texts.adBlockerSetupDoneButton : ""
        action: page.cubit && page.cubit.isBusy ? null : function() {
            const action = page.cubit.startToggle(true)
            const settled = function() {
                const status = action.hasFailed ? "error" : action.result
                if (status === "extensionOff") messageBar.show(page.texts.adBlockerSetupStillOff)
                else if (status !== "enabled") messageBar.show(page.texts.adBlockerSetupLoadFailed)
            }
            action.whenSettled(page, settled)
        }
    }

    AdBlockerMessageBar {
        id: messageBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16
                  bottomMargin: 110 + ScreenLayout.safeAreaBottom }
    }
}
