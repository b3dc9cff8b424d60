import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SpywareScan

// The results page (route "SpywareScan"): the empty-result page while there is nothing to
// report (no results, or ordinary apps only); otherwise the last-scan line, the sections (hidden apps, suspicious permissions,
// reviewed) with their apps in display order, and the bottom actions the results call for.
Item {
    id: page
    objectName: "SpywareScanPage"
    // The base theme: white titles on the purple page, whatever the navigator's theme is.
    KitTheme.theme: KitThemes.light

    property var routeArguments
    property SpywareScanCubit cubit: null
    property var texts: null
    // Shows the tutorial again (a function of the navigator).
    property var showTutorial: null
    // The App's AppReview: the back button may then ask for a rating.
    property var review: null
    readonly property bool empty: !cubit || cubit.showsCleanResult

    AppOpener {
        id: appOpener
        cubit: page.cubit
        texts: page.texts
    }

    function openRescan(navigator) {
        return navigator.pushPage(rescanPage, "SpywareRescanPage")
    }

    Component {
        id: rescanPage
        RescanPage { cubit: page.cubit; texts: page.texts }
    }

    Loader {
        anchors.fill: parent
        active: page.empty
        sourceComponent: EmptyResultPage {
            cubit: page.cubit
            texts: page.texts
            showTutorial: page.showTutorial
            openRescan: page.openRescan
            review: page.review
        }
    }

    Item {
        anchors.fill: parent
        visible: !page.empty

        ScanAppBar {
            id: bar
            texts: page.texts
            showTutorial: page.showTutorial
            review: page.review
        }

        LastScanText {
            id: lastScan
            anchors { top: bar.bottom; horizontalCenter: parent.horizontalCenter }
            cubit: page.cubit
            texts: page.texts
        }

        Flickable {
            objectName: "spywareScanResults"
            anchors { top: lastScan.bottom; topMargin: 16; left: parent.left; right: parent.right; bottom: actions.top; leftMargin: 16; rightMargin: 16 }
            contentHeight: sections.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: sections
                width: parent.width

                Repeater {
                    model: page.cubit ? page.cubit.sections : []

                    Column {
                        id: section
                        required property var modelData
                        required property int index
                        objectName: "section_" + modelData.type
                        width: sections.width
                        spacing: 8

                        Item { width: 1; height: section.index > 0 ? 25 : 0 }
                        Rectangle { width: parent.width; height: 1; color: "#FFFFFF"; visible: section.index > 0 }

                        KitText {
                            width: parent.width
                            text: page.texts ? page.texts[section.modelData.header] : ""
                            textStyle: TextStyles.getLightBold(20)
                            wrapMode: Text.Wrap
                        }

                        KitText {
                            width: parent.width
                            text: page.texts ? page.texts[section.modelData.subheader] : ""
                            textStyle: TextStyles.getLight(14, 0.85)
                            wrapMode: Text.Wrap
                        }

                        Repeater {
                            model: section.modelData.apps

                            AppInfoWidget {
                                required property var modelData
                                width: section.width
                                app: modelData
                                opener: appOpener
                                texts: page.texts
                            }
                        }
                    }
                }
            }
        }

        Column {
            id: actions
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16; bottomMargin: 16 + ScreenLayout.bottomSpace }
            spacing: 8
            readonly property string kind: page.cubit ? page.cubit.bottomActions : "none"

            RoundedTextButton {
                objectName: "letsFixItButton"
                visible: actions.kind === "fixAndRescan"
                width: parent.width
                text: page.texts ? page.texts.spywareScanLetsFixIt : ""
                analyticsName: "LetsFixIt"
                action: function(navigator) { return appOpener.open(navigator, page.cubit.firstToFix) }
            }

            RoundedTextButton {
                objectName: "rescanButton"
                visible: actions.kind !== "none"
                width: parent.width
                text: page.texts ? page.texts.spywareScanRescan : ""
                analyticsName: "Rescan"
                // White text: navy would not stand out from the purple page enough to read.
                style: actions.kind === "fixAndRescan"
                       ? RoundedButtonStyles.transparentText({ background: Qt.rgba(0x5C / 255, 0xD6 / 255, 0xC0 / 255, 0x3F / 255), textColor: "#FFFFFF" })
                       : RoundedButtonStyles.transparentText({ textColor: "#FFFFFF" })
                action: page.openRescan
            }
        }
    }
}
