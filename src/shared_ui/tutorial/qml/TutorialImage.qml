import QtQuick

// A step picture: an application asset (a path under qrc:/), centred, `width` wide (295
// unless set) and scaled to fit: as high as the picture is at that width, or `fixedHeight`
// where a step gives its picture a height of its own.
Image {
    property string asset: ""
    property real fixedHeight: 0

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: 295
    height: fixedHeight > 0 ? fixedHeight : sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
    fillMode: Image.PreserveAspectFit
    source: asset === "" ? "" : "qrc:/" + asset
}
