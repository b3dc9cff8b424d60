import QtQuick
import QtQuick.Controls.Basic
import Kestrix.SharedUi
import Kestrix.Support

// The ready-made support button under a guide's steps: "Email us" on teal, full width. A
// press reports "Button" + analyticsName + "Pressed" with `analyticsProperties`, then opens
// the support sheet. `source` (a ChatCommentMessages index) says where the request came from.
Item {
    id: button
    objectName: "ChatButton"

    property string analyticsName
    property int source: 31
    property var analyticsProperties: ({})
    property var texts: EmailSupport.localization ? EmailSupport.localization.texts : null

    implicitWidth: parent ? parent.width : 0
    implicitHeight: 16 + control.height

    Button {
        id: control
        objectName: "chatButton"
        y: 16
        width: button.width
        height: Math.max(66, implicitHeight)
        topPadding: 12
        bottomPadding: 12
        leftPadding: 16
        rightPadding: 16
        background: Rectangle { radius: 8; color: "#5CD6C0" }
        contentItem: Row {
            spacing: 12
            KitIcon { codePoint: 0xF018; color: "#151D51"; anchors.verticalCenter: parent.verticalCenter }
            KitText {
                width: control.availableWidth - 2 * 24 - 2 * 12
                anchors.verticalCenter: parent.verticalCenter
                text: button.texts ? button.texts.supportEmailAction : ""
                textStyle: TextStyles.withColor(TextStyles.getDarkBold(16), "#151D51")
                elide: Text.ElideRight
            }
            KitIcon {
                codePoint: 0xE15F
                color: "#151D51"
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        onClicked: {
            ButtonAnalytics.pressed(button.analyticsName, button.analyticsProperties)
            EmailSupport.open(button)
        }
    }
}
