import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The ignore warning under the bell: the app's name in the question, why to keep away,
// "Ignore anyway" (closes the popup and the detail page, then ignores the app) and
// "Uninstall it" (closes the popup and opens the uninstall steps).
Column {
    id: body

    property var routeArguments: ({})
    property var texts: null
    property var app: ({})

    signal ignoreAnyway()
    signal uninstallIt()

    padding: 16
    spacing: 12

    KitText {
        width: body.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: TextStyles.getDarkBold(20)
        text: body.texts ? body.texts.spywareScanIgnorePopupTitle(body.app.name) : ""
    }

    KitText {
        width: body.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: TextStyles.getDark(16, 0.7)
        text: body.texts ? body.texts.spywareScanIgnorePopupBody : ""
    }

    MouseArea {
        objectName: "ignoreAnywayButton"
        width: body.width - 32
        height: 48

        KitText {
            anchors.centerIn: parent
            text: body.texts ? body.texts.spywareScanIgnoreAnyway : ""
            textStyle: TextStyles.make(16, 700, KitColors.purple)
        }

        onClicked: {
            Navigation.of(body).pop()
            body.ignoreAnyway()
        }
    }

    RoundedTextButton {
        objectName: "uninstallItButton"
        width: body.width - 32
        text: body.texts ? body.texts.spywareScanUninstallIt : ""
        analyticsName: "UninstallApp"
        action: function(navigator) {
            Navigation.of(body).pop()
            body.uninstallIt()
        }
    }
}
