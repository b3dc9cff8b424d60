import QtQuick

// Stands in for the InAppOnboardingPage1 screen until its feature is built.
Item {
    objectName: "InAppOnboardingPage1"
    property var routeArguments

    Text {
        objectName: "InAppOnboardingPage1Title"
        anchors.centerIn: parent
        text: "Kestrix Anti Spy"
        color: "#FFFFFF"
        font.pixelSize: 28
        font.bold: true
    }
}
