import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Sarv

// One breach (route "BreachDetails"): the breached account, the Change password link, the
// exposed data, what to do and what happened, Mark as fixed (closes the page with true: the
// breach list fixes the breach and says what came of it) and Email support. Route arguments:
// breach (the record's fields plus "masked_card"), texts, siteOpener (a BreachSiteOpener),
// openEmailSupport (function of the navigator); or screens (a SarvScreens) for all but breach.
ChatScaffold {
    id: page
    objectName: "BreachDetailsPage"
    // The feature pages are drawn for the purple page background, in the base theme.
    KitTheme.theme: KitThemes.light

    property var routeArguments: ({})
    property var breach: routeArguments.breach || ({})
    readonly property var screens: routeArguments.screens || null
    property var texts: routeArguments.texts || null
    property var siteOpener: routeArguments.siteOpener || (screens ? screens.siteOpener : null)
    property var openEmailSupport: routeArguments.openEmailSupport
        || (screens ? function(navigator) { screens.openEmailSupport(page) } : null)
    readonly property var infoLines: {
        const lines = [{ key: "sarvEmailLabel", text: breach.email || "" }]
        if (breach.password) lines.push({ key: "sarvTypePassword", text: SarvRules.maskedPassword(breach.password) })
        if (breach.social_security_number) lines.push({ key: "sarvTypeSsn", text: breach.social_security_number })
        if (breach.masked_card) lines.push({ key: "sarvTypeCreditCard", text: breach.masked_card })
        if (breach.phone_number) lines.push({ key: "sarvTypePhone", text: SarvRules.phoneNumber(breach.phone_number) })
        return lines
    }

    topInset: ScreenLayout.topPadding + 10

    Flickable {
        id: list
        objectName: "breachDetailsList"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top }
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: list.width

            KitText {
                objectName: "breachDetailsTitle"
                x: 40
                width: parent.width - 80
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLightBold(28)
                text: page.texts ? page.texts.sarvBreachDetailsTitle(page.breach.title || "") : ""
            }
            Item { width: 1; height: 28 }
            MouseArea {
                objectName: "changePasswordLink"
                visible: (page.breach.site || "") !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                width: siteRow.implicitWidth
                height: visible ? siteRow.implicitHeight : 0
                onClicked: if (page.siteOpener) page.siteOpener.start(page.breach.site)

                Row {
                    id: siteRow
                    spacing: 6
                    KitIcon { anchors.verticalCenter: parent.verticalCenter; codePoint: 0xE15F; size: 16; color: "#5CD6C0" }
                    KitText {
                        textStyle: TextStyles.getPrimaryBold(16)
                        text: page.texts ? page.texts.sarvChangePasswordButton : ""
                    }
                }
            }
            Item { width: 1; height: 18 }
            Item {
                width: parent.width
                height: box.height + 24

                // 147 high, taller where its lines need it: a value reads whole, as on the card.
                Rectangle {
                    id: box
                    objectName: "breachDetailsBox"
                    x: 12
                    y: 12
                    width: parent.width - 24
                    height: Math.max(147, infoLines.height + 32)
                    radius: 20
                    color: Qt.rgba(1, 1, 1, 0.97)

                    Column {
                        id: infoLines
                        // Anchored, so that a mirrored layout puts the lines at the right and
                        // the picture, at the other end, leaves them whole.
                        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
                        width: parent.width - 20 - 112
                        spacing: 2
                        Repeater {
                            model: page.infoLines
                            delegate: Row {
                                objectName: "breachInfoLine"
                                // By id: a delegate being destroyed has no parent any more.
                                width: infoLines.width
                                spacing: 8
                                Rectangle {
                                    width: 32; height: 32; radius: 16; color: "#ED5F59"
                                    KitIcon { anchors.centerIn: parent; size: 18; codePoint: SarvRules.typeIcon(modelData.key) }
                                }
                                // Read whole, as the card's chips are: a value wider than the
                                // line shrinks or, too wide even at the smallest size (a
                                // 254-character address, a 60-digit number), breaks over lines.
                                FitText {
                                    objectName: "breachInfoLineText"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.min(naturalWidth, parent.width - 40)
                                    horizontalAlignment: Text.AlignLeft
                                    textStyle: TextStyles.getDarkBold(16)
                                    // Left to right also in a right-to-left App (numbers alone
                                    // would take its direction).
                                    text: "\u200E" + modelData.text
                                }
                            }
                        }
                    }
                    Image {
                        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                        width: 80
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/assets/sarv/breach_info.png"
                    }
                }
            }
            ExpandableItem {
                x: 16
                width: parent.width - 32
                analyticsName: "WhatShouldIDo"
                title: page.texts ? page.texts.sarvWhatShouldIDoTitle : ""
                body: page.texts ? page.texts.sarvWhatShouldIDoText : ""
                expandedHeight: 66
            }
            ExpandableItem {
                x: 16
                width: parent.width - 32
                analyticsName: "WhatsHappened"
                title: page.texts ? page.texts.sarvWhatsHappenedTitle : ""
                body: page.texts ? page.texts.sarvWhatsHappenedText : ""
                expandedHeight: 298
            }
        }
    }

    Column {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 33; rightMargin: 33
                  bottomMargin: ScreenLayout.bottomSpace }
        topPadding: 20
        spacing: 24

        RoundedTextButton {
            objectName: "markAsFixedButton"
            width: parent.width
            analyticsName: "FixBreach"
            text: page.texts ? page.texts.sarvMarkAsFixedButton : ""
            action: function(navigator) { navigator.removeRoute(navigator.routeOf(page), true) }
        }
        RoundedButton {
            objectName: "emailSupportButton"
            width: parent.width
            analyticsName: "GetAnExpertSarv"
            style: RoundedButtonStyles.make({ background: "transparent", borderColor: "#5CD6C0", borderWidth: 1 })
            action: function(navigator) { if (page.openEmailSupport) page.openEmailSupport(navigator) }

            Row {
                anchors.centerIn: parent
                spacing: 8
                KitIcon { anchors.verticalCenter: parent.verticalCenter; codePoint: 0xE043; size: 28; color: "#5CD6C0" }
                KitText {
                    anchors.verticalCenter: parent.verticalCenter
                    textStyle: TextStyles.getPrimaryBold(18)
                    text: page.texts ? page.texts.sarvGetExpertHelpButton : ""
                }
            }
        }
    }
}
