import QtQuick
import Kestrix.SharedUi
import Kestrix.Sarv

// Breach cards as the breach list shows them: a plain password with a card number, an
// encrypted password, a phone number with a social security number, and a breach without
// a password whose phone number is written with its "+".
Rectangle {
    id: cards

    property var texts: l10n.texts

    anchors.fill: parent
    color: "#483FDD"
    KitTheme.theme: KitThemes.lightNew(390)

    Column {
        x: 15
        y: 16
        width: parent.width - 30
        spacing: 8
        SarvBreachWidget {
            width: parent.width
            texts: cards.texts
            breach: ({ title: "Dropmail", email: "jane.doe@example.com", password: "sunshine2019", password_type: "plain",
                       site_icon: "", social_security_number: "", phone_number: "", masked_card: "**** **** **** 4242" })
        }
        SarvBreachWidget {
            width: parent.width
            texts: cards.texts
            breach: ({ title: "Photoshare", email: "jane.doe@example.com", password: "5f4dcc3b5aa765d61d8327deb882cf99",
                       password_type: "md5", site_icon: "", social_security_number: "", phone_number: "", masked_card: "" })
        }
        SarvBreachWidget {
            width: parent.width
            texts: cards.texts
            breach: ({ title: "Shopline", email: "jane@work.example", password: "abc12", password_type: "plain",
                       site_icon: "", social_security_number: "078-05-1120", phone_number: "15550100", masked_card: "" })
        }
        SarvBreachWidget {
            width: parent.width
            texts: cards.texts
            breach: ({ title: "Telecom customer dump", email: "jane.doe@example.com", password: "", password_type: "plain",
                       site_icon: "", social_security_number: "", phone_number: "+1 555 0100", masked_card: "" })
        }
    }
}
