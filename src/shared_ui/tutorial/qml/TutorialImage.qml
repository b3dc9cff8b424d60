import QtQuick

// A step picture: an application asset (a path under qrc:/), centred, `width` wide (295
// unless set) and scaled to fit.
Image {
    property string asset: ""

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: 295
    height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
    fillMode: Image.PreserveAspectFit
    source: asset === "" ? "" : "qrc:/" + asset
}
