import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The praise after a marking: a navy bar floating at the top for 3 seconds with the
// green-blue check, one of the six praise texts (picked at random) and a white close
// button; swiping it up or down dismisses it too. An overlay item over the pages, so
// closing the steps page below leaves it in place.
Rectangle {
    id: bar
    objectName: "praiseBar"

    property var texts: null
    property int message: Math.floor(Math.random() * 6) + 1

    x: 12
    y: ScreenLayout.getTopPadding() + 8
    z: 1000
    width: parent ? parent.width - 24 : 0
    height: Math.max(64, label.implicitHeight + 32)
    radius: 12
    color: "#E5141C51"

    Timer {
        running: true
        interval: 3000
        onTriggered: bar.destroy()
    }

    DragHandler {
        target: null
        yAxis.enabled: true
        xAxis.enabled: false
        onActiveChanged: if (!active && Math.abs(centroid.scenePosition.y - centroid.scenePressPosition.y) > 20) bar.destroy()
    }

    Image {
        id: check
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        width: 32
        height: 32
        source: "qrc:/assets/images/icons/checkmark-green-blue.png"
    }
    KitText {
        id: label
        objectName: "praiseText"
        anchors { left: check.right; leftMargin: 12; right: close.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        wrapMode: Text.Wrap
        textStyle: TextStyles.getLightBold(15)
        text: bar.texts ? bar.texts["manualsSnackMessage" + bar.message] : ""
    }
    RoundIconButton {
        id: close
        objectName: "praiseClose"
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        codePoint: 0xF7EB
        background: "transparent"
        action: function() { bar.destroy() }
    }
}
