import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The body of the popup that asks to verify addresses (shown by the image dialog with
// "assets/sarv/lets_verify.png", popup name "LetsVerifySarv"): the title in the singular or
// plural form, the addresses one under the other, why verification is needed, and OK, which
// closes the popup. Made from this file with `emails` and `texts`.
Column {
    id: body
    objectName: "LetsVerifyContent"

    property Item dialog: null
    property var emails: []
    property var texts: null

    padding: 16
    spacing: 0

    Item { width: 1; height: 8 }
    KitText {
        objectName: "letsVerifyTitle"
        width: body.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: TextStyles.getDarkBold(28)
        text: body.texts ? body.texts.sarvVerifyEmailsTitle(body.emails.length) : ""
    }
    Item { width: 1; height: 16 }
    // Each address reads whole: shrunk to fit its line or, too long for it even at the
    // smallest size, broken over lines.
    Repeater {
        model: body.emails
        delegate: Item {
            width: body.width - 32
            height: address.height + 10

            FitText {
                id: address
                objectName: "letsVerifyEmail"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textStyle: TextStyles.getDarkBold(16)
                text: modelData
            }
        }
    }
    KitText {
        width: body.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: TextStyles.getDark(16)
        text: body.texts ? body.texts.sarvVerifyEmailsSubtitle : ""
    }
    Item { width: 1; height: 16 }
    RoundedTextButton {
        objectName: "letsVerifyOk"
        width: Math.min(implicitWidth, body.width - 32)
        anchors.horizontalCenter: parent.horizontalCenter
        analyticsName: "OkayLetsVerifySarv"
        text: body.texts ? body.texts.commonOk : ""
        action: function(navigator) {
            const dialogNavigator = Navigation.of(body.dialog || body)
            if (dialogNavigator) dialogNavigator.removeRoute(dialogNavigator.routeOf(body.dialog || body))
        }
    }
    Item { width: 1; height: 16 }
}
