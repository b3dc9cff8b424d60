import QtQuick

Rectangle {
    color: "#ffffff"

    Text {
        objectName: "text"
        anchors.centerIn: parent
        text: "Kestrix"
    }
}
