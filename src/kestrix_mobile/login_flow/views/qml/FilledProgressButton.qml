import QtQuick
import QtQuick.Controls.Basic
import Kestrix.SharedUi

// The sign-in screens' full-width main button, 48 high: `text` in `textStyle` on `color`,
// or while `isLoading` a progress circle. It stays pressable while loading; the flow blocks
// input instead.
Button {
    id: button

    property bool isLoading: false
    property string label
    property color color: "#483FDD"
    property var textStyle: TextStyles.getLightBold(18)

    width: parent ? parent.width : 0
    height: 48
    background: Rectangle { radius: 24; color: button.color }
    contentItem: Item {
        KitText {
            visible: !button.isLoading
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // A label too long for one line takes two and shrinks (not below 12) to fit.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            text: button.label
            textStyle: button.textStyle
        }
        BusyIndicator {
            visible: button.isLoading
            running: visible
            anchors.centerIn: parent
            width: 32
            height: 32
            palette.dark: "white"
        }
    }
}
