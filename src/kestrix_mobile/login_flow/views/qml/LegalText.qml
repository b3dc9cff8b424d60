import QtQuick
import Kestrix.SharedUi
import Kestrix.LoginFlow

// "By signing up, you agree to our" Terms of Use and Privacy Policy, each a link that
// reports "SignUpLegalLinkClicked" and opens the legal page through `openUrl`.
KitText {
    id: legal
    objectName: "LegalText"

    property var texts: null
    property var openUrl: null
    // The links' teal, darkened as far as white (the sign-in page) needs for bold 16.
    readonly property color linkTeal: TextStyles.readableOn(TextStyles.withColor(TextStyles.getDarkBold(16), "#009796"),
                                                            "white").color

    // A blank that ends a label stands after the link, not underlined with it.
    function link(target, label) {
        const words = label.replace(/\s+$/, "")
        return "<a href=\"" + target + "\"><b><font color=\"" + linkTeal + "\">" + KitMarkup.escaped(words)
             + "</font></b></a>" + KitMarkup.escaped(label.slice(words.length))
    }

    width: parent ? parent.width : 0
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    textFormat: Text.StyledText
    linkColor: linkTeal
    textStyle: TextStyles.getDark(16)
    text: !texts ? ""
          : KitMarkup.escaped(texts.loginLegalPrefix) + "<br>" + link("TermsOfUse", texts.loginLegalTermsOfUse)
            + KitMarkup.escaped(texts.loginLegalAnd) + link("PrivacyPolicy", texts.loginLegalPrivacyPolicy)
    onLinkActivated: function(page) {
        LoginFlowRules.track("SignUpLegalLinkClicked", { page: page })
        if (typeof openUrl === "function") {
            openUrl(page === "TermsOfUse" ? LoginFlowRules.termsOfUseUrl : LoginFlowRules.privacyPolicyUrl)
        }
    }
}
