import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The praise after a marking: a navy bar floating at the top with the green-blue check,
// one of the six praise texts (picked at random) and a white close button; swiping it up
// or down dismisses it too. Shown in the navigator's overlay layer, which it leaves through
// close(); whoever shows it closes it after its 3 seconds.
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

    function close() {
        const navigator = Navigation.of(bar)
        if (navigator) navigator.closeOverlay(bar)
    }

    DragHandler {
        target: null
        yAxis.enabled: true
        xAxis.enabled: false
        onActiveChanged: if (!active && Math.abs(centroid.scenePosition.y - centroid.scenePressPosition.y) > 20) bar.close()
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
        anchors { left: check.right; leftMargin: 12; right: closeButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        wrapMode: Text.Wrap
        textStyle: TextStyles.getLightBold(15)
        text: bar.texts ? bar.texts["manualsSnackMessage" + bar.message] : ""
    }
    RoundIconButton {
        id: closeButton
        objectName: "praiseClose"
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        codePoint: 0xF7EB
        background: "transparent"
        action: function() { bar.close() }
    }
}
