import QtQuick

// A detected app's icon from its picture (a data URL); empty without one.
Image {
    property var app: ({})

    source: app && app.icon ? app.icon : ""
    fillMode: Image.PreserveAspectFit
    smooth: true
}
