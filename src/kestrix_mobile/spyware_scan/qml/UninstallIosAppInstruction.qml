import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SpywareScan

// How to uninstall an app (route "UninstallIosAppInstruction", argument packageName): the
// app's icon over the home-screen menu, why, four numbered steps, and "Mark as completed",
// which starts the rescan without waiting and closes this page and the detail page beneath.
Item {
    id: page
    objectName: "UninstallIosAppInstruction"
    KitTheme.theme: KitThemes.light

    property var routeArguments: ({})
    property SpywareScanCubit cubit: null
    property var texts: null
    property var app: ({})

    TransparentAppBar {
        id: bar
        text: page.texts ? page.texts.spywareScanHowToUninstallQuestion : ""
    }

    Flickable {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: done.top; leftMargin: 25; rightMargin: 25 }
        contentHeight: column.height + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width
            spacing: 16

            Item {
                width: 330
                height: 150
                anchors.horizontalCenter: parent.horizontalCenter

                Image {
                    anchors.centerIn: parent
                    width: 172
                    height: 107
                    source: "qrc:/assets/scan/uninstall_menu.png"
                    fillMode: Image.PreserveAspectFit
                }

                AppIcon { app: page.app; width: 48; height: 48; x: 60; y: 8 }
            }

            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLight(16, 0.85)
                text: page.texts ? page.texts.spywareScanIosUninstallIntro : ""
            }

            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLightBold(18)
                text: page.texts ? page.texts.spywareScanIosUninstallStepsTitle : ""
            }

            Repeater {
                model: ["spywareScanIosStepFindApp", "spywareScanIosStepTouchAndHold", "spywareScanIosStepTapRemoveApp",
                        "spywareScanIosStepTapDeleteApp"]

                Rectangle {
                    required property string modelData
                    required property int index
                    width: column.width
                    height: Math.max(48, stepText.implicitHeight + 24)
                    radius: 12
                    color: Qt.rgba(1, 1, 1, 0.07)

                    KitText {
                        id: number
                        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                        text: page.texts ? page.texts.number(index + 1) : index + 1
                        textStyle: TextStyles.getLightBold(20)
                    }

                    KitText {
                        id: stepText
                        anchors { left: number.right; leftMargin: 16; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                        text: page.texts ? page.texts[modelData] : ""
                        textStyle: TextStyles.getLight(16)
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    RoundedTextButton {
        id: done
        objectName: "markAsCompletedButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 25; rightMargin: 25; bottomMargin: 16 + ScreenLayout.bottomSpace }
        text: page.texts ? page.texts.spywareScanMarkAsCompleted : ""
        analyticsName: "MarkCompletedAndRescanApp"
        action: function(navigator) {
            page.cubit.startRescan()
            navigator.pop()
            navigator.pop()
        }
    }
}
