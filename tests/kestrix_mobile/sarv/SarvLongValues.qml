import QtQuick
import Kestrix.SharedUi
import Kestrix.Sarv

// Values longer than their boxes: a card whose password of one character (28 people joined)
// is drawn wider than its line, whose social security number shrinks in its chip and whose
// 60-digit phone number breaks over lines, and My emails rows with a long address and the
// longest address the field takes (254 characters).
Rectangle {
    id: page

    property var texts: l10n.texts

    anchors.fill: parent
    color: "#483FDD"
    KitTheme.theme: KitThemes.lightNew(390)

    Column {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8
        SarvBreachWidget {
            width: parent.width
            texts: page.texts
            breach: ({ title: "Telecom customer dump", email: "jane.doe@example.com",
                       password: String.fromCodePoint(0x1F468) + ("\u200D" + String.fromCodePoint(0x1F468)).repeat(27), password_type: "plain",
                       site_icon: "", social_security_number: "078-05-1120-078-05-1120-078-05",
                       phone_number: "5".repeat(60), masked_card: "" })
        }
        SarvEmailWidget {
            width: parent.width
            texts: page.texts
            row: ({ email: "someone.with.a.long.name@example.com", hasBreaches: true, foundCount: 2, verified: true, scanned: true })
        }
        SarvEmailWidget {
            width: parent.width
            texts: page.texts
            row: ({ email: "a".repeat(64) + "@" + "b".repeat(63) + "." + "c".repeat(63) + "." + "d".repeat(57) + ".com",
                    hasBreaches: false, foundCount: 0, verified: true, scanned: true })
        }
    }
}
