import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.InAppOnboarding
import "scan_flow_pages.js" as ScanFlow

// The scan flow's leaks-found page (route "SarvBreachesInfoWidget"): the picture, the count
// of leaked records, the warning and a panel with one row per known kind of exposed data, in
// the order given; "Next" opens the processing page. Route arguments: breachesCount,
// visibleItems (the exposed-data types).
Rectangle {
    id: page
    objectName: "InAppScanFlowPage4"

    property var routeArguments: ({})
    readonly property var onboarding: routeArguments.onboarding || null
    readonly property var scanFlow: routeArguments.scanFlow || null
    readonly property var texts: routeArguments.texts || null
    readonly property int breachesCount: routeArguments.breachesCount || 0
    readonly property var rows: ScanFlow.exposedData(routeArguments.visibleItems || [])

    KitTheme.theme: KitThemes.lightNew(width)
    color: KitTheme.theme.scaffoldBackground

    function rowIcon(kind) {
        return { password: 0xE3AE, creditCard: 0xE19F, ssn: 0xE0C8, phone: 0xE4AA }[kind]
    }
    function rowLabel(kind) {
        if (!texts) return ""
        return { password: texts.onboarding2BreachPassword, creditCard: texts.onboarding2BreachCreditCard,
                 ssn: texts.onboarding2BreachSsn, phone: texts.onboarding2BreachPhone }[kind]
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top
                  topMargin: ScreenLayout.topPadding }
        contentHeight: column.implicitHeight + 24
        clip: true

        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 16

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 300)
                fillMode: Image.PreserveAspectFit
                source: "qrc:/assets/images/scan_flow_sarv_found.png"
            }
            KitText {
                objectName: "leakedRecordsFound"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDarkBold(24)
                text: page.texts ? page.texts.onboarding2Page4LeakedRecordsFound(page.breachesCount) : ""
            }
            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                // 70 % keeps the grey readable on white (contrast).
                textStyle: TextStyles.getDark(16, 0.7)
                text: page.texts ? page.texts.onboarding2Page4LeakedPasswordsWarning : ""
            }
            Rectangle {
                width: parent.width
                height: panel.implicitHeight + 32
                radius: 20
                color: Qt.rgba(0x66 / 255, 0x27 / 255, 0x39 / 255, 0.2)

                Column {
                    id: panel
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                    spacing: 16

                    KitText {
                        width: parent.width
                        wrapMode: Text.Wrap
                        textStyle: TextStyles.getDarkBold(16)
                        text: page.texts ? page.texts.onboarding2Page4ExposedDataLabel : ""
                    }
                    Repeater {
                        model: page.rows
                        Rectangle {
                            objectName: "exposedData_" + modelData
                            required property string modelData
                            width: panel.width
                            height: 56
                            radius: 12
                            color: "#FFFFFF"

                            Rectangle {
                                id: badge
                                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                                width: 36
                                height: 36
                                radius: 18
                                color: "#ED5F59"
                                KitIcon { anchors.centerIn: parent; codePoint: page.rowIcon(modelData); size: 20; color: "white" }
                            }
                            KitText {
                                anchors { left: badge.right; leftMargin: 12; right: parent.right; rightMargin: 10
                                          verticalCenter: parent.verticalCenter }
                                elide: Text.ElideRight
                                textStyle: TextStyles.getDarkBold(16)
                                text: page.rowLabel(modelData)
                            }
                        }
                    }
                }
            }
        }
    }

    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: ScreenLayout.bottomSpace }
        height: 96
        OnboardingButton {
            objectName: "InAppScanFlowPage4Next"
            anchors.centerIn: parent
            width: 240
            height: 64
            text: page.texts ? page.texts.commonNext : ""
            analyticsName: "InAppScanFlowPage4Next"
            action: function(navigator) { ScanFlow.showProcessing(navigator, page) }
        }
    }
}
