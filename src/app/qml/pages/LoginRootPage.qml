import QtQuick

// Stands in for the LoginRootPage screen until its feature is built.
Item {
    objectName: "LoginRootPage"
    property var routeArguments

    Text {
        objectName: "LoginRootPageTitle"
        anchors.centerIn: parent
        text: "Kestrix Anti Spy"
        color: "#FFFFFF"
        font.pixelSize: 28
        font.bold: true
    }
}
