import QtQuick
import Kestrix.SharedUi

// A small white icon on a translucent circle (white at 19 % unless `background` is set).
// `action` is called without arguments; without one the button is inert.
Item {
    id: button

    property int codePoint: 0
    property real diameter: 32
    property real iconSize: 20
    property color background: Qt.rgba(1, 1, 1, 0.19)
    property var action: null

    implicitWidth: diameter
    implicitHeight: diameter

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.background

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "#1AFFFFFF"
            visible: touch.pressed
        }
    }

    KitIcon {
        anchors.centerIn: parent
        codePoint: button.codePoint
        size: button.iconSize
        color: "white"
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        enabled: typeof button.action === "function"
        onClicked: button.action()
    }
}
