import QtQuick

// Stands in for the ActivationFlowPage screen until its feature is built.
Item {
    objectName: "ActivationFlowPage"
    property var routeArguments

    Text {
        objectName: "ActivationFlowPageTitle"
        anchors.centerIn: parent
        text: "Kestrix Anti Spy"
        color: "#FFFFFF"
        font.pixelSize: 28
        font.bold: true
    }
}
