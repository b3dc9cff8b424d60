import QtQuick
import Kestrix.SharedUi

// The step number of a numbered list card: a purple (#6348D0) circle 24 across with the
// number, as written in the page's digits, in light bold 16 (padding 1 on the right and 2 at
// the bottom).
Rectangle {
    id: stepNumber

    property string number

    width: 24
    height: 24
    radius: 12
    color: "#6348D0"

    KitText {
        objectName: "stepNumberText"
        anchors { fill: parent; rightMargin: 1; bottomMargin: 2 }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textStyle: TextStyles.getLightBold(16)
        text: stepNumber.number
    }
}
