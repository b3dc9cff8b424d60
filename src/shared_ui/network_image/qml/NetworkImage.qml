import QtQuick

// A picture from an http(s) address, fetched by the App's HTTP client through the "net"
// image provider (its URL policy and size caps apply; a QML Image never fetches from the
// network itself). `placeholder` fills the item while there is no picture: no address,
// still loading, or failed. `sourceSize` asks for the picture decoded no larger than that.
Item {
    id: networkImage

    property string url: ""
    property Component placeholder: defaultPlaceholder
    property alias fillMode: picture.fillMode
    property alias sourceSize: picture.sourceSize
    readonly property alias status: picture.status

    Image {
        id: picture
        objectName: "networkImagePicture"
        anchors.fill: parent
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        source: networkImage.url.length > 0 ? "image://net/" + encodeURIComponent(networkImage.url) : ""
        visible: status === Image.Ready
    }

    Loader {
        objectName: "networkImagePlaceholder"
        anchors.fill: parent
        active: picture.status !== Image.Ready
        sourceComponent: networkImage.placeholder
    }

    Component {
        id: defaultPlaceholder
        Rectangle { color: "#CACBCA"; opacity: 0.5 }
    }
}
