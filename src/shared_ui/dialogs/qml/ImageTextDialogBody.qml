import QtQuick
import Kestrix.SharedUi

// The text dialog's body: title (dark bold 28), subtitle (routeArguments.subtitleStyle or
// dark 16), both centred, and one text button named after the popup whose press hands the
// dialog item to routeArguments.buttonCallback.
Column {
    id: body

    property var routeArguments: ({})
    property Item dialog: null

    padding: 16
    spacing: 0

    Item { width: 1; height: 8 }

    KitText {
        objectName: "dialogTitle"
        width: body.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: TextStyles.getDarkBold(28)
        text: body.routeArguments.title !== undefined ? body.routeArguments.title : ""
    }

    Item { width: 1; height: 12 }

    KitText {
        objectName: "dialogSubtitle"
        width: body.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: body.routeArguments.subtitleStyle !== undefined && body.routeArguments.subtitleStyle !== null
                   ? body.routeArguments.subtitleStyle : TextStyles.getDark(16)
        text: body.routeArguments.subtitle !== undefined ? body.routeArguments.subtitle : ""
    }

    Item { width: 1; height: 24 }

    RoundedTextButton {
        objectName: "dialogButton"
        width: Math.min(implicitWidth, body.width - 32)
        anchors.horizontalCenter: parent.horizontalCenter
        text: body.routeArguments.buttonText !== undefined ? body.routeArguments.buttonText : ""
        analyticsName: body.routeArguments.popupName
        action: function(navigator) {
            const callback = body.routeArguments.buttonCallback
            if (typeof callback === "function") callback(body.dialog)
        }
    }
}
