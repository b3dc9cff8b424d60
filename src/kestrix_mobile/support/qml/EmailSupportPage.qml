import QtQuick
import QtQuick.Controls.Basic
import Kestrix.SharedUi

// The support sheet: write to the support address in the mail app, or copy the address.
// `routeArguments.model` is its EmailSupportModel, `routeArguments.localization` the language.
SheetFrame {
    id: page
    objectName: "EmailSupportPage"

    property var routeArguments: ({})
    readonly property var model: routeArguments.model
    readonly property var texts: routeArguments.localization ? routeArguments.localization.texts : null
    readonly property color navy: "#151D51"

    KitTheme.theme: KitThemes.lightNew(width)
    color: "#EBEBEE"
    radius: 20
    maxHeightFactor: 0.9
    contentHeight: column.implicitHeight + 36

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 36
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 24
            y: 12
            width: parent.width - 48
            spacing: 16

            Item {
                width: parent.width
                height: 40

                Rectangle {
                    anchors.centerIn: parent
                    width: 40
                    height: 4
                    radius: 2
                    color: Qt.rgba(0x3D / 255, 0x3D / 255, 0x3D / 255, 0.5)
                }
                ToolButton {
                    objectName: "emailSupportClose"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    ToolTip.text: qsTr("Close")
                    contentItem: KitIcon { codePoint: 0xE16A; color: page.navy }
                    background: null
                    onClicked: page.close()
                }
            }
            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: page.texts ? page.texts.supportEmailTitle : ""
                textStyle: TextStyles.getDarkBold(22)
            }
            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                lineHeight: 1.4
                text: page.texts ? page.texts.supportEmailBody : ""
                textStyle: TextStyles.getDark(16)
            }
            Rectangle {
                width: parent.width
                height: address.implicitHeight + 32
                radius: 16
                color: "white"

                TextEdit {
                    id: address
                    objectName: "emailSupportAddress"
                    x: 16
                    y: 16
                    width: parent.width - 32
                    readOnly: true
                    selectByMouse: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAnywhere
                    // An address reads left to right in every language.
                    LayoutMirroring.enabled: false
                    text: page.model ? page.model.address : ""
                    font: TextStyles.getDarkBold(16).fontFor(text)
                    color: page.navy
                }
            }
            KitText {
                objectName: "emailSupportUnavailable"
                visible: page.model && page.model.unavailable
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: page.texts ? page.texts.supportEmailUnavailable : ""
                textStyle: TextStyles.getDark(14)
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Button {
                id: writeButton
                objectName: "emailSupportWrite"
                width: parent.width
                height: Math.max(48, implicitHeight)
                padding: 14
                leftPadding: 20
                rightPadding: 20
                enabled: page.model && !page.model.writing
                background: Rectangle {
                    radius: height / 2
                    color: "#5CD6C0"
                    opacity: writeButton.enabled ? 1 : 0.6
                }
                contentItem: KitText {
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: page.texts ? page.texts.supportEmailAction : ""
                    textStyle: TextStyles.withColor(TextStyles.getDarkBold(16), page.navy)
                }
                onClicked: page.model.writeEmail()
            }
            Button {
                id: copyButton
                objectName: "emailSupportCopy"
                width: parent.width
                height: Math.max(48, implicitHeight)
                background: null
                contentItem: KitText {
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: page.texts ? page.texts.supportEmailCopy : ""
                    textStyle: TextStyles.withColor(TextStyles.getDarkBold(16), "#483FDD")
                }
                onClicked: page.model.copyAddress()
            }
            KitText {
                objectName: "emailSupportCopied"
                visible: page.model && page.model.copied
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: page.texts ? page.texts.supportEmailCopied : ""
                textStyle: TextStyles.getDark(14)
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
    }
}
