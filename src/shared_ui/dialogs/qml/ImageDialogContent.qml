import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The image dialog's content: the caller's body (a component, or the file
// routeArguments.bodyUrl made with routeArguments.bodyProperties) 222 points below the top, under a purple
// half-circle header (222 high, its top corners rounded as the dialog's) holding the picture
// (as wide as routeArguments.imageWidth, else its natural width), and a close icon in the
// top-right corner that tracks popup name + "BackClicked" and closes the dialog with false.
Item {
    id: content

    property var routeArguments: ({})
    property Item dialog: null

    implicitHeight: 222 + (body.item ? body.item.implicitHeight : 0)

    // The arguments arrive after creation when the alert page hands them over.
    function loadBody() {
        if (routeArguments.bodyUrl !== undefined) {
            if (body.source.toString() !== routeArguments.bodyUrl.toString())
                body.setSource(routeArguments.bodyUrl, routeArguments.bodyProperties || {})
        } else if (routeArguments.body !== undefined && body.sourceComponent !== routeArguments.body) {
            body.sourceComponent = routeArguments.body
        }
    }
    onRouteArgumentsChanged: loadBody()
    Component.onCompleted: loadBody()

    Loader {
        id: body
        objectName: "imageDialogBody"
        y: 222
        width: content.width
        height: item ? item.implicitHeight : 0
        onLoaded: {
            if (item.hasOwnProperty("routeArguments")) item.routeArguments = content.routeArguments
            // A binding: the body may load before the alert page has handed this content its dialog.
            if (item.hasOwnProperty("dialog")) item.dialog = Qt.binding(function() { return content.dialog })
        }
    }

    HalfCircleWidget {
        width: content.width
        shapeHeight: 222
        centreOffset: 0
        color: KitColors.purple
        topPaddingStrip: false
        cornerRadius: content.dialog ? content.dialog.cornerRadius : 0

        Image {
            objectName: "imageDialogPicture"
            // Asset paths of the application resolve under qrc:/ (as the kit's Markdown images do).
            readonly property string path: content.routeArguments.image !== undefined ? content.routeArguments.image : ""
            source: path === "" ? "" : path.indexOf(":") >= 0 ? path : "qrc:/" + path
            width: content.routeArguments.imageWidth !== undefined && content.routeArguments.imageWidth !== null
                   ? content.routeArguments.imageWidth : implicitWidth
            fillMode: Image.PreserveAspectFit
        }
    }

    Item {
        objectName: "imageDialogClose"
        anchors.top: parent.top
        anchors.right: parent.right
        width: 48
        height: 48

        KitIcon {
            anchors.centerIn: parent
            codePoint: 0xF7EB
            size: 24
            color: "white"
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                Dialogs.backClicked(content.routeArguments.popupName)
                Navigation.of(content).pop(false)
            }
        }
    }
}
