import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The result of adding an address without breaches (route "SafeSarvEmail"): the header,
// "This email is safe." with the address, and "Scan another email", which closes the page
// (back to the e-mail list, whose input is already cleared). Route arguments: email, texts.
ChatScaffold {
    id: page
    objectName: "SafeSarvEmailPage"
    // The feature pages are drawn for the purple page background, in the base theme.
    KitTheme.theme: KitThemes.light
    safeAreaEdges: Qt.LeftEdge | Qt.TopEdge | Qt.RightEdge | Qt.BottomEdge

    property var routeArguments: ({})
    property string email: routeArguments.email || ""
    property var texts: routeArguments.texts || null

    Column {
        anchors.fill: parent

        HalfCircleWidget {
            width: parent.width
            shapeHeight: 200
            color: KitColors.white21
            Image { source: "qrc:/assets/sarv/lets_verify.png"; height: 140; fillMode: Image.PreserveAspectFit }
        }
        Column {
            x: 32
            width: parent.width - 64
            spacing: 4

            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLightBold(28)
                text: page.texts ? page.texts.sarvSafeEmailTitle : ""
            }
            Item { width: 1; height: 6 }
            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLight(16, 0.85)
                text: page.texts ? page.texts.sarvSafeEmailNoBreachesFor : ""
            }
            KitText {
                objectName: "safeEmailAddress"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAnywhere
                textStyle: TextStyles.getLightBold(16)
                text: page.email
            }
            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: TextStyles.getLight(16, 0.85)
                text: page.texts ? page.texts.sarvSafeEmailCheckAnother : ""
            }
        }
    }

    RoundedTextButton {
        objectName: "scanAnotherButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 32
                  bottomMargin: ScreenLayout.bottomPadding + 16 }
        analyticsName: "ScanAnotherEmail"
        text: page.texts ? page.texts.sarvScanAnotherEmailButton : ""
        action: function(navigator) { navigator.removeRoute(navigator.routeOf(page)) }
    }
}
