import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SpywareScan

// The dangerous and parental detail page (routes "DangerousAppDetails" and
// "ParentalAppDetails"; arguments appName and appPackage): the app, why it matters, its
// risks, "How to uninstall" (the steps page; back from it, the page checks every second
// whether the app is gone and then closes) and "Ignore" (the warning popup).
Item {
    id: page
    objectName: parental ? "ParentalAppDetailsPage" : "DangerousAppDetailsPage"
    KitTheme.theme: KitThemes.light

    property var routeArguments: ({})
    property SpywareScanCubit cubit: null
    property var texts: null
    property bool parental: false
    readonly property var app: details.app
    readonly property var analyticOptions: ({ appName: routeArguments.appName, appPackage: routeArguments.appPackage })

    AppDetailsModel {
        id: details
        cubit: page.cubit
        bundleId: page.routeArguments.appPackage || ""
        parental: page.parental
        onUninstalled: Navigation.of(page).pop()
    }

    Component {
        id: instructions
        UninstallIosAppInstruction { cubit: page.cubit; texts: page.texts; app: page.app }
    }

    Component {
        id: ignoreWarning
        IgnorePopupBody {
            texts: page.texts
            app: page.app
            onIgnoreAnyway: page.ignoreAnyway()
            onUninstallIt: page.openInstructions(Navigation.of(page))
        }
    }

    function openInstructions(navigator) {
        return navigator.pushPage(instructions, "UninstallIosAppInstruction", { packageName: page.app.bundleId })
    }

    function showIgnorePopup() {
        return Dialogs.showImageDialog(page, "assets/scan/bell.png", ignoreWarning, "IgnoreApp")
    }

    function ignoreAnyway() {
        const bundleId = page.app.bundleId
        const cubit = page.cubit
        Navigation.of(page).pop()
        cubit.ignoreApp(bundleId)
    }

    TransparentAppBar { id: bar }

    Flickable {
        objectName: "appDetailsScroll"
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
                visible: !page.parental
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: page.texts ? page.texts.spywareScanWhyIsItHidden : ""
                textStyle: TextStyles.getLightBold(20)
            }

            KitText {
                objectName: "appDetailsDescription"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLight(16, 0.85)
                text: !page.texts ? ""
                      : !page.parental ? page.texts.spywareScanCollectsInfoDescription(page.app.name || "")
                      : page.app.description ? page.app.description : page.texts.spywareScanParentalControlDescription
            }

            Repeater {
                objectName: "appDetailsRisks"
                model: details.risks

                AppDetailsExpansionTile {
                    required property var modelData
                    width: column.width
                    title: modelData.title !== undefined ? modelData.title : (page.texts ? page.texts[modelData.titleKey] : "")
                    description: modelData.description !== undefined ? modelData.description
                                                                     : (page.texts ? page.texts[modelData.descriptionKey] : "")
                }
            }
        }
    }

    Column {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 25; rightMargin: 25; bottomMargin: 16 + ScreenLayout.bottomSpace }
        spacing: 8

        RoundedTextButton {
            objectName: "howToUninstallButton"
            width: parent.width
            text: page.texts ? page.texts.spywareScanHowToUninstall : ""
            analyticsName: "UninstallApp"
            analyticOptions: page.analyticOptions
            action: function(navigator) {
                const route = page.openInstructions(navigator)
                route.whenCompleted(page, function() { details.uninstallInProgress = true })
            }
        }

        RoundedTextButton {
            objectName: "ignoreAppButton"
            width: parent.width
            text: page.texts ? page.texts.spywareScanIgnore : ""
            analyticsName: "IgnoreApp"
            analyticOptions: page.analyticOptions
            style: RoundedButtonStyles.transparentText({ background: Qt.rgba(0x5C / 255, 0xD6 / 255, 0xC0 / 255, 0x3F / 255), textColor: "#FFFFFF" })
            action: function(navigator) { page.showIgnorePopup() }
        }
    }
}
