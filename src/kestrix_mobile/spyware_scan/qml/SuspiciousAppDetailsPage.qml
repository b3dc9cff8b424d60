import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SpywareScan

// The detail page of an app with suspicious permissions (route "SuspiciousAppDetails"): why
// it matters, one card per permission category, what to do, "Review app settings" (nothing
// to open on this phone) and "Ignore" (ignores at once and closes half a second later).
Item {
    id: page
    objectName: "SuspiciousAppDetailsPage"
    KitTheme.theme: KitThemes.light

    property var routeArguments: ({})
    property SpywareScanCubit cubit: null
    property var texts: null
    readonly property var app: cubit ? cubit.app(routeArguments.appPackage || "") : ({})
    readonly property var analyticOptions: ({ appName: routeArguments.appName, appPackage: routeArguments.appPackage })
    readonly property var permissionKeys: ({
        camera: "Camera", location: "Location", microphone: "Microphone", storage: "Storage",
        calendar: "Calendar", contacts: "Contacts"
    })

    TransparentAppBar { id: bar }

    Timer {
        id: closeLater
        interval: 500
        onTriggered: Navigation.of(page).pop()
    }

    Flickable {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: buttons.top; leftMargin: 25; rightMargin: 25 }
        contentHeight: column.height + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width
            spacing: 16

            AppDetailsHeader { app: page.app }

            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: page.texts ? page.texts.spywareScanWhyIsItHidden : ""
                textStyle: TextStyles.getLightBold(20)
            }

            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLight(16)
                text: page.texts ? page.texts.spywareScanCollectsInfoDescription(page.app.name || "") : ""
            }

            Repeater {
                model: (page.app.permissionTypes || []).filter(function(type) { return type !== "unknown" })

                AppDetailsExpansionTile {
                    required property string modelData
                    width: column.width
                    title: page.texts ? page.texts["spywareScanPermission" + page.permissionKeys[modelData] + "Title"] : ""
                    description: page.texts ? page.texts["spywareScanPermission" + page.permissionKeys[modelData] + "Description"] : ""
                }
            }

            AppDetailsExpansionTile {
                objectName: "whatShouldIDo"
                width: column.width
                title: page.texts ? page.texts.spywareScanWhatShouldIDo : ""

                Repeater {
                    model: page.texts ? [page.texts.spywareScanStepGoToSettings, page.texts.spywareScanStepOpenApps,
                                         page.texts.spywareScanStepTapApp(page.app.name || ""),
                                         page.texts.spywareScanStepTurnOffPermissions] : []

                    KitText {
                        required property string modelData
                        required property int index
                        width: parent ? parent.width : 0
                        text: (index > 0 ? "— " : "") + (page.texts ? page.texts.number(index + 1) : index + 1) + ". " + modelData
                        textStyle: TextStyles.getDark(14)
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    Column {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 25; rightMargin: 25; bottomMargin: 16 + ScreenLayout.bottomSpace }
        spacing: 8

        RoundedTextButton {
            objectName: "reviewAppSettingsButton"
            width: parent.width
            text: page.texts ? page.texts.spywareScanReviewAppSettings : ""
            analyticsName: "ReviewAppSettings"
            analyticOptions: page.analyticOptions
            // The phone offers no settings page of another app.
            action: function(navigator) {}
        }

        RoundedTextButton {
            objectName: "ignoreAppButton"
            width: parent.width
            text: page.texts ? page.texts.spywareScanIgnore : ""
            analyticsName: "IgnoreApp"
            analyticOptions: page.analyticOptions
            style: RoundedButtonStyles.transparentText({ background: Qt.rgba(0x5C / 255, 0xD6 / 255, 0xC0 / 255, 0x3F / 255), textColor: "#FFFFFF" })
            action: function(navigator) {
                page.cubit.ignoreApp(page.app.bundleId)
                closeLater.start()
            }
        }
    }
}
