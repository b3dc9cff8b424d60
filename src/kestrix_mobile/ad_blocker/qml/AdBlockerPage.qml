import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.AdBlocker

// The ad blocker's detail page ("AdBlocker"): under the app bar, the status card with the
// switch, the setup banner while the extension is off, the rules card once rules are
// loaded and, while blocking is on or the browser refused the rules, "Update rules" at the
// bottom (above the bottom inset), whose outcome shows for 4 seconds. It follows every state
// of the state holder.
Rectangle {
    id: page
    objectName: "AdBlockerPage"

    property var routeArguments: ({})
    readonly property AdBlockerScreens screens: routeArguments.screens !== undefined ? routeArguments.screens : null
    readonly property var texts: routeArguments.texts !== undefined ? routeArguments.texts : null
    readonly property AdBlockerCubit cubit: screens ? screens.cubit : null
    readonly property string status: cubit ? cubit.status : "disabled"
    readonly property bool rulesFailed: status === "rulesFailed"
    readonly property color navy: "#151D51"

    // Calls `onResult` with the action's value once it has settled (false when it failed).
    function whenSettled(action, onResult) {
        action.whenSettled(page, function() { onResult(action.hasFailed ? false : action.result) })
    }

    color: "#F2F2FB"

    TransparentAppBar {
        id: bar
        width: page.width
        backgroundColor: "transparent"
        foregroundColor: page.navy
        titleStyle: TextStyles.getDarkBold(18)
        text: page.texts ? page.texts.featureNameAdBlocker : ""
    }

    Flickable {
        objectName: "adBlockerScroll"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: updateButton.top }
        contentHeight: column.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16

            // The status card.
            Rectangle {
                objectName: "adBlockerStatusCard"
                width: parent.width
                height: statusRow.implicitHeight + 32
                radius: 16
                color: "white"

                Image {
                    id: statusPicture
                    anchors { left: parent.left; leftMargin: 16; top: parent.top; topMargin: 16 }
                    width: 40
                    height: 40
                    sourceSize: Qt.size(120, 120)
                    source: page.status === "enabled" ? "qrc:/assets/images/dashboard/areas/ad_blocker/status_on.png"
                                                      : "qrc:/assets/images/dashboard/areas/ad_blocker/status_off.png"
                }
                Column {
                    id: statusRow
                    anchors {
                        left: statusPicture.right; leftMargin: 12; right: statusSwitch.left; rightMargin: 12
                        top: parent.top; topMargin: 16
                    }
                    spacing: 4
                    KitText {
                        objectName: "adBlockerStatusTitle"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        text: !page.texts ? "" : page.status === "enabled" ? page.texts.adBlockerBlockingOn
                                               : page.rulesFailed ? page.texts.adBlockerRulesNotLoaded
                                               : page.texts.adBlockerBlockingOff
                        textStyle: TextStyles.getDarkBold(16)
                    }
                    KitText {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        text: !page.texts ? "" : page.status === "enabled" ? page.texts.adBlockerEnabledHint
                                               : page.rulesFailed ? page.texts.adBlockerSetupLoadFailed
                                               : page.texts.adBlockerDescription
                        textStyle: TextStyles.getDark(14, 0.7)
                    }
                }
                Item {
                    id: statusSwitch
                    anchors { right: parent.right; rightMargin: 16; top: parent.top; topMargin: 20 }
                    width: 51
                    height: 31
                    ProgressWidget {
                        anchors.centerIn: parent
                        visible: page.cubit !== null && page.cubit.isBusy
                        radius: 10
                        color: page.navy
                    }
                    AdBlockerSwitch {
                        objectName: "adBlockerPageSwitch"
                        anchors.fill: parent
                        visible: page.cubit !== null && !page.cubit.isBusy
                        checked: page.cubit !== null && page.cubit.isEnabled
                        onToggled: function(on) { page.cubit.startToggle(on) }
                    }
                }
            }

            // The setup banner.
            Rectangle {
                objectName: "adBlockerSetupBanner"
                visible: page.status === "extensionOff"
                width: parent.width
                height: bannerText.implicitHeight + 32
                radius: 16
                color: "#FCEBE2"

                Rectangle {
                    id: warning
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    width: 24
                    height: 24
                    radius: 12
                    color: "#DF723A"
                    KitIcon { anchors.centerIn: parent; codePoint: 0xF00C1; size: 16; color: "white" }
                }
                KitText {
                    id: bannerText
                    anchors {
                        left: warning.right; leftMargin: 12; right: arrow.left; rightMargin: 8
                        verticalCenter: parent.verticalCenter
                    }
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    text: page.texts ? page.texts.adBlockerSetupRequiredHint : ""
                    // The banner's orange, darkened to stay readable on its light orange.
                    textStyle: TextStyles.make(14, Font.DemiBold, "#A84E20")
                }
                KitIcon {
                    id: arrow
                    anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    codePoint: 0xE15F
                    color: "#A84E20"
                }
                MouseArea {
                    objectName: "adBlockerSetupBannerTouch"
                    anchors.fill: parent
                    onClicked: page.screens.openSetup(page, page.texts)
                }
            }

            // The rules card.
            Rectangle {
                objectName: "adBlockerRulesCard"
                visible: page.cubit !== null && page.cubit.rulesCount > 0 && !page.rulesFailed
                width: parent.width
                height: rules.implicitHeight + 32
                radius: 16
                color: "white"

                Column {
                    id: rules
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 10

                    KitText {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: page.texts ? page.texts.adBlockerRulesSectionTitle : ""
                        textStyle: TextStyles.getDarkBold(16)
                    }
                    Repeater {
                        model: {
                            if (!page.cubit || !page.texts) return []
                            const rows = [{ label: page.texts.adBlockerRulesCountLabel, value: page.texts.number(page.cubit.rulesCount) }]
                            if (page.cubit.rulesVersion !== "")
                                rows.push({ label: page.texts.adBlockerRulesVersionLabel, value: page.texts.digits(page.cubit.rulesVersion) })
                            const updated = page.cubit.rulesUpdatedText(page.texts.localeName)
                            if (updated !== "") rows.push({ label: page.texts.adBlockerRulesUpdatedLabel, value: updated })
                            return rows
                        }
                        // One label/value row.
                        Item {
                            required property var modelData
                            width: rules.width
                            height: Math.max(label.implicitHeight, value.implicitHeight)
                            KitText {
                                id: label
                                anchors.left: parent.left
                                width: parent.width * 0.55
                                horizontalAlignment: Text.AlignLeft
                                wrapMode: Text.Wrap
                                text: modelData.label
                                textStyle: TextStyles.getDark(14, 0.7)
                            }
                            KitText {
                                id: value
                                objectName: "adBlockerRuleValue"
                                anchors.right: parent.right
                                width: parent.width * 0.45
                                horizontalAlignment: Text.AlignRight
                                wrapMode: Text.Wrap
                                text: modelData.value
                                textStyle: TextStyles.getDarkBold(14)
                            }
                        }
                    }
                }
            }
        }
    }

    RoundedTextButton {
        id: updateButton
        objectName: "adBlockerUpdateRules"
        visible: page.status === "enabled" || page.rulesFailed
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom
                  bottomMargin: (visible ? 32 : 0) + ScreenLayout.safeAreaBottom }
        width: page.width - 32
        height: visible ? implicitHeight : 0
        analyticsName: "AdBlockerUpdateRules"
        text: !page.texts ? "" : page.cubit && page.cubit.isUpdatingRules ? page.texts.adBlockerUpdatingRules
                                                                          : page.texts.adBlockerUpdateRulesButton
        action: page.cubit && page.cubit.isUpdatingRules ? null : function() {
            page.whenSettled(page.cubit.startRulesUpdate(), function(updated) {
                messageBar.show(updated === true ? page.texts.adBlockerUpdateRulesSuccess : page.texts.adBlockerErrorGeneral)
            })
        }
    }

    AdBlockerMessageBar {
        id: messageBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16
                  bottomMargin: 110 + ScreenLayout.safeAreaBottom }
    }
}
