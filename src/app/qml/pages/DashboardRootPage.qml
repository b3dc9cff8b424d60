import QtQuick

// Stands in for the DashboardRootPage screen until its feature is built.
Item {
    objectName: "DashboardRootPage"
    property var routeArguments

    Text {
        objectName: "DashboardRootPageTitle"
        anchors.centerIn: parent
        text: "Kestrix Anti Spy"
        color: "#FFFFFF"
        font.pixelSize: 28
        font.bold: true
    }
}
