import QtQuick

// The App's first screen until the start-up flow chooses one.
Rectangle {
    id: root
    objectName: "firstScreen"
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#FFFFFF" }
        GradientStop { position: 1.0; color: "#E4F7F3" }
    }

    Text {
        objectName: "productName"
        anchors.centerIn: parent
        text: "Kestrix Anti Spy"
        color: "#151D51"
        font.pixelSize: 28
        font.bold: true
    }
}
