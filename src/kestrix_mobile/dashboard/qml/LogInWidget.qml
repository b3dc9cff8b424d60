import QtQuick
import Kestrix.SharedUi

// The sign-in card of a dashboard shown to a user who is not signed in: the prompt above a
// small "Log in" button ("DashboardLogin") that opens the sign-in flow through `signIn`,
// a function of the button's navigator.
Rectangle {
    id: card
    objectName: "dashboardLogIn"

    property var texts: null
    property var signIn: null

    implicitWidth: parent ? parent.width : 0
    implicitHeight: column.height + 48
    radius: KitTheme.theme.cardRadius
    color: "#5579F0"

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 24 }
        spacing: 16

        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.texts ? card.texts.dashboardLogBackInPrompt : ""
            textStyle: TextStyles.getLightBold(20)
        }

        RoundedTextButton {
            objectName: "dashboardLogInButton"
            anchors.horizontalCenter: parent.horizontalCenter
            style: RoundedButtonStyles.small(card.KitTheme.theme.textTheme.bodySmall)
            analyticsName: "DashboardLogin"
            text: card.texts ? card.texts.loginLogInTitle : ""
            action: card.signIn
        }
    }
}
