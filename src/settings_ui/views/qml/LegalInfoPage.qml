import QtQuick
import Kestrix.SharedUi
import Kestrix.SettingsUi

// The legal page: the privacy policy and the terms of use, opened in the browser; the page
// stays as it is whatever the opening gives.
SettingsPageFrame {
    id: page
    objectName: "LegalInfoPage"

    property SettingsModuleServices services: null
    property var texts: null
    property var routeArguments

    title: texts ? texts.legalInfoTitle : ""

    Column {
        anchors { fill: parent; leftMargin: 12; topMargin: 24; rightMargin: 24; bottomMargin: 24 }

        SettingsMenuItem {
            objectName: "legalPrivacyPolicyRow"
            look: page.look
            title: page.texts ? page.texts.legalPrivacyPolicy : ""
            action: function() {
                page.services.track("SettingsPrivacyClicked")
                page.services.openLegal("privacy")
            }
        }
        SettingsMenuItem {
            objectName: "legalTermsOfUseRow"
            look: page.look
            title: page.texts ? page.texts.legalTermsOfUse : ""
            action: function() {
                page.services.track("SettingsToUClicked")
                page.services.openLegal("terms")
            }
        }
    }
}
