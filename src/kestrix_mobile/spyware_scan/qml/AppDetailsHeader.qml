import QtQuick
import Kestrix.SharedUi

// A detail page's head: the app's icon (40 square, empty without one) beside its name.
Row {
    property var app: ({})

    spacing: 12

    AppIcon { app: parent.app; width: 40; height: 40 }

    KitText {
        objectName: "appDetailsName"
        anchors.verticalCenter: parent.verticalCenter
        text: parent.app && parent.app.name ? parent.app.name : ""
        textStyle: TextStyles.getLightBold(22)
    }
}
