import QtQuick
import QtQuick.Layouts
import Kestrix.SharedUi

// A text button that shows a ButtonState set by its owner: enabled (full opacity, presses
// reach `action` and the analytics event), disabled (half opacity, inert, `disabledImage`
// left of the text) or progress (half opacity, inert, a spinner left of the text). The
// text stays centred on the button whether or not an image shows.
Item {
    id: root

    property var action: null
    property var analyticsName: undefined
    property var analyticOptions: undefined
    property string text
    property int buttonState: ButtonState.Enabled
    property Component disabledImage: null
    property var style: RoundedButtonStyles.plain
    readonly property var look: ButtonRules.look(buttonState)
    readonly property var textStyle: style.textStyle

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight
    opacity: look.opacity

    Component {
        id: progressIndicator

        ProgressWidget {
            objectName: "buttonProgress"
            radius: 10
            color: root.style.progressColor !== undefined ? root.style.progressColor : "#999999"
        }
    }

    RoundedButton {
        id: button
        anchors.fill: parent
        style: root.style
        analyticsName: root.analyticsName
        analyticOptions: root.analyticOptions
        action: root.look.acceptsPress ? root.action : null

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                Loader {
                    objectName: "buttonImage"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: root.look.image === StatefulButtonLook.DisabledImage ? root.disabledImage
                                   : root.look.image === StatefulButtonLook.ProgressIndicator ? progressIndicator
                                   : null
                }
            }

            KitText {
                objectName: "buttonText"
                Layout.alignment: Qt.AlignVCenter
                text: root.text
                textStyle: root.textStyle
                horizontalAlignment: Text.AlignHCenter
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
            }
        }
    }
}
