import QtQuick
import Kestrix.SharedUi
import Kestrix.Sarv

// One breach as a card: the site's icon, the title, the address, the password line and,
// for a breach that exposed critical data, the red chips of that data. `breach` holds the
// breach record's fields under their wire names plus "masked_card" (the masked card
// number); the icon loads only from an http(s) address, through the App's HTTP client.
Rectangle {
    id: card
    objectName: "sarvBreachWidget"

    property var breach: ({})
    property var texts: null
    readonly property var chips: SarvRules.criticalChips(breach.masked_card || "", breach.social_security_number || "",
                                                         breach.phone_number || "")

    implicitHeight: row.implicitHeight + 40
    radius: 10
    color: Qt.rgba(1, 1, 1, 0.97)
    border.color: "white"

    Row {
        id: row
        x: 20
        y: 20
        width: card.width - 40
        spacing: 24

        NetworkImage {
            id: icon
            objectName: "breachIcon"
            width: 48
            height: 48
            url: SarvRules.iconAddress(card.breach.site_icon || "")
            sourceSize: Qt.size(96, 96)
            placeholder: UnknownImage {}
        }

        Column {
            width: row.width - icon.width - row.spacing
            spacing: 8

            KitText {
                objectName: "breachTitle"
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                textStyle: TextStyles.getDarkBold(18)
                text: card.breach.title || ""
            }
            // The label, then the address beside it where it fits, else whole on the line
            // below: an address is never broken at its punctuation, nor read in the label's
            // direction.
            Flow {
                id: emailLine
                width: parent.width

                KitText {
                    objectName: "breachEmailLabel"
                    textStyle: TextStyles.getDark(16, 0.7)
                    text: card.texts ? card.texts.sarvEmailLabel : ""
                }
                KitText {
                    objectName: "breachEmail"
                    width: Math.min(implicitWidth, emailLine.width)
                    wrapMode: Text.WrapAnywhere
                    textStyle: TextStyles.getDark(16)
                    text: card.breach.email || ""
                }
            }
            BreachPasswordLine {
                width: parent.width
                password: card.breach.password || ""
                passwordType: card.breach.password_type || ""
                texts: card.texts
            }
            Column {
                objectName: "criticalSection"
                width: parent.width
                visible: card.chips.length > 0
                spacing: 8

                Rectangle { width: parent.width; height: 1; color: Qt.rgba(0xCA / 255, 0xCB / 255, 0xCA / 255, 0.7) }
                KitText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    textStyle: TextStyles.getDark(14, 0.7)
                    text: card.texts ? card.texts.sarvExposedDataIncludes : ""
                }
                Repeater {
                    model: card.chips
                    // A chip as wide as its label and value on one line, never wider than
                    // the card: there the value goes under the label, and a label or value
                    // too long for a line wraps (a value wider than the line breaks inside).
                    // It starts where the line does (the right in Arabic).
                    delegate: Rectangle {
                        objectName: "criticalChip"
                        anchors.left: parent ? parent.left : undefined
                        width: Math.min(chipLabel.naturalWidth + chipValue.naturalWidth, parent.width - 16) + 16
                        height: chipFlow.height + 8
                        radius: 8
                        color: "#ED5F59"
                        // The label and the value are separate texts, so the value keeps its
                        // left-to-right order in a mirrored card.
                        Flow {
                            id: chipFlow
                            x: 8
                            y: 4
                            width: parent.width - 16
                            FitText {
                                id: chipLabel
                                objectName: "criticalChipLabel"
                                width: Math.min(naturalWidth, chipFlow.width)
                                textStyle: TextStyles.getLight(16)
                                text: card.texts ? card.texts[modelData.labelKey] : ""
                            }
                            FitText {
                                id: chipValue
                                objectName: "criticalChipValue"
                                width: Math.min(naturalWidth, chipFlow.width)
                                textStyle: TextStyles.getLightBold(16)
                                // A left-to-right mark first: digits, blanks and "+" alone
                                // would take the direction of a right-to-left App.
                                text: "\u200E" + modelData.value
                            }
                        }
                    }
                }
            }
        }
    }
}
