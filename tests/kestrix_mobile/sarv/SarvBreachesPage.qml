import QtQuick
import Kestrix.SharedUi
import Kestrix.Sarv

// The breach list with three cards, one address still unverified (the header link and the
// banner show).
BreachesPage {
    anchors.fill: parent
    texts: l10n.texts
    verifiedBreachesCount: function() { return 2 }
    hasUnverifiedEmails: function() { return true }
    loadBreaches: function() {
        return [
            { key: "a", title: "Dropmail", email: "jane.doe@example.com", password: "sunshine2019", password_type: "plain",
              site_icon: "", social_security_number: "", phone_number: "", masked_card: "**** **** **** 4242" },
            { key: "b", title: "Shopline", email: "jane@work.example", password: "abc12", password_type: "plain",
              site_icon: "", social_security_number: "", phone_number: "15550100", masked_card: "" }
        ]
    }
}
