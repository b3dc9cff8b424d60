import QtQuick
import Kestrix.SharedUi

// The stateful text dialog's body: title (dark bold 28), subtitle (dark 16) and a stateful
// button (analytics name "DeleteSarvEmail", a check mark as its disabled image) that shows
// progress while routeArguments.action runs with the dialog item.
Column {
    id: body

    property var routeArguments: ({})
    property Item dialog: null

    padding: 16

    ActionButtonController {
        id: controller
    }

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
        width: body.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: TextStyles.getDark(16)
        text: body.routeArguments.subtitle !== undefined ? body.routeArguments.subtitle : ""
    }

    Item { width: 1; height: 24 }

    RoundedStateFullButton {
        objectName: "dialogButton"
        width: Math.min(implicitWidth, body.width - 32)
        anchors.horizontalCenter: parent.horizontalCenter
        analyticsName: "DeleteSarvEmail"
        text: body.routeArguments.buttonText !== undefined ? body.routeArguments.buttonText : ""
        buttonState: controller.buttonState
        disabledImage: Component {
            KitIcon { codePoint: 0xF636; size: 24; color: KitColors.navy }
        }
        action: function(navigator) { controller.run(body.routeArguments.action, body.dialog) }
    }
}
