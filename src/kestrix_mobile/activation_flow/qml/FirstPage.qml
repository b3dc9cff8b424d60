import QtQuick
import Kestrix.SharedUi

// The walkthrough's first page: the worries the user named in the web survey as tiles, or,
// without any, an invitation with a picture. Both buttons lead to the second page.
ActivationPageFrame {
    id: page
    objectName: "ActivationFlowFirst"

    property var flow: null
    property var texts: null
    // {concern: catalogue key, image}, in the concerns' order.
    property var concernTiles: []
    readonly property bool empty: concernTiles.length === 0

    title: texts ? (empty ? texts.activationFirstEmptyTitle : texts.activationFirstResultTitle) : ""
    buttonName: "activationFirstButton"
    buttonText: texts ? (empty ? texts.activationLetsStart : texts.commonNext) : ""
    analyticsName: "ActivationFlowFirst"
    action: function(navigator) {
        navigator.pushPage("qrc:/Kestrix/ActivationFlow/SecondPage.qml", "ActivationFlowSecond",
                           { flow: page.flow, texts: page.texts })
    }

    Image {
        visible: page.empty
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: "qrc:/assets/images/activation_flow/features/device_system_check.png"
    }

    Flickable {
        visible: !page.empty
        anchors.fill: parent
        contentHeight: tiles.height
        clip: true

        Column {
            id: tiles
            width: parent.width
            y: Math.max(0, (parent.height - height) / 2)
            spacing: 12

            Repeater {
                model: page.concernTiles

                Rectangle {
                    required property var modelData
                    objectName: "concernTile_" + modelData.concern
                    width: tiles.width
                    height: 96
                    radius: 12
                    color: "#F2F2FB"

                    KitText {
                        anchors { left: parent.left; right: picture.left; verticalCenter: parent.verticalCenter; margins: 16 }
                        wrapMode: Text.Wrap
                        textStyle: TextStyles.getDarkBold(18)
                        text: page.texts ? page.texts[modelData.concern] : ""
                    }
                    Image {
                        id: picture
                        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                        height: 80
                        width: 80
                        fillMode: Image.PreserveAspectFit
                        source: modelData.image
                    }
                }
            }
        }
    }
}
