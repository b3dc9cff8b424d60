import QtQuick
import Kestrix.SharedUi

// A detail page's head: the app's icon (40 square, empty without one) beside its name, the
// whole width of its parent so that a mirrored layout starts it at the right.
Row {
    property var app: ({})

    width: parent ? parent.width : implicitWidth
    spacing: 12

    AppIcon { app: parent.app; width: 40; height: 40 }

    KitText {
        objectName: "appDetailsName"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, parent.width - 52)
        wrapMode: Text.Wrap
        text: parent.app && parent.app.name ? parent.app.name : ""
        textStyle: TextStyles.getLightBold(22)
    }
}
