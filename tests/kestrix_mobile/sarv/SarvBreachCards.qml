import QtQuick
import Kestrix.SharedUi
import Kestrix.Sarv

// Breach cards as the breach list shows them: a plain password with a card number, an
// encrypted password, and a phone number with a social security number.
Rectangle {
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
            texts: l10n.texts
            breach: ({ title: "Dropmail", email: "jane.doe@example.com", password: "sunshine2019", password_type: "plain",
                       site_icon: "", social_security_number: "", phone_number: "", masked_card: "**** **** **** 4242" })
        }
        SarvBreachWidget {
            width: parent.width
            texts: l10n.texts
            breach: ({ title: "Photoshare", email: "jane.doe@example.com", password: "5f4dcc3b5aa765d61d8327deb882cf99",
                       password_type: "md5", site_icon: "", social_security_number: "", phone_number: "", masked_card: "" })
        }
        SarvBreachWidget {
            width: parent.width
            texts: l10n.texts
            breach: ({ title: "Shopline", email: "jane@work.example", password: "abc12", password_type: "plain",
                       site_icon: "", social_security_number: "078-05-1120", phone_number: "15550100", masked_card: "" })
        }
    }
}
