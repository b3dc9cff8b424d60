import QtQuick
import Kestrix.SharedUi

// The page of the custom dialog: with routeArguments.blur, the routes below seen blurred
// (the blur grows with the route's fade-in) under the blur style's tint, the dialog on
// top; without, only the dialog (the route's barrier dims the screen).
Item {
    id: page

    property var routeArguments: ({})
    readonly property var blur: routeArguments.blur
    // The route's frame, which the navigator fades; the frames below it are the backdrop.
    readonly property Item frame: parent ? parent.parent : null

    BackdropBlur {
        objectName: "customDialogBackdrop"
        anchors.fill: parent
        visible: page.blur !== undefined
        source: page.belowFrame()
        sigma: page.blur !== undefined && page.frame ? page.blur.sigmaX * page.frame.opacity : 0
        tint: page.blur !== undefined ? page.blur.color : "transparent"
    }

    Loader {
        anchors.centerIn: parent
        sourceComponent: page.routeArguments.content
    }

    function belowFrame() {
        if (!frame || !frame.parent) return null
        const frames = frame.parent.children
        for (let i = frames.length - 1; i > 0; --i) {
            if (frames[i] === frame) return frames[i - 1]
        }
        return null
    }
}
