import QtQuick
import Kestrix.SharedUi

// The page of an alert-dialog route: a card with 22 point corners, inset 16 from the sides
// and 40 from top and bottom, centred, holding the content (routeArguments.content, a
// component, or routeArguments.contentUrl, a file). Content that declares `keyboardVisible` follows the software
// keyboard; `routeArguments` is handed on to content that declares it.
Item {
    id: page

    property var routeArguments: ({})
    readonly property bool keyboardVisible: Qt.inputMethod.visible
    // The card's corners; content that draws into them (the image dialog's header) rounds
    // its own by it, as the card's clip is square where no shader effects run.
    readonly property real cornerRadius: 22

    KitTheme.theme: routeArguments.theme !== undefined ? routeArguments.theme : KitThemes.light
    KitTheme.moduleThemes: routeArguments.moduleThemes === true

    onKeyboardVisibleChanged: console.debug("keyboard visible: " + keyboardVisible)

    RoundedClip {
        id: card
        objectName: "alertDialogCard"
        radius: page.cornerRadius
        anchors.centerIn: parent
        width: Math.min(page.width - 32, 560)
        height: Math.min(page.height - 80, loader.item ? loader.item.implicitHeight : 0)

        Rectangle {
            anchors.fill: parent
            radius: page.cornerRadius
            color: "white"
        }

        // Taps on the card stay on the card; only the barrier around it dismisses.
        MouseArea {
            anchors.fill: parent
        }

        Loader {
            id: loader
            width: card.width
            height: card.height
            sourceComponent: page.routeArguments.content !== undefined ? page.routeArguments.content : undefined
            source: page.routeArguments.contentUrl !== undefined ? page.routeArguments.contentUrl : ""
            onLoaded: {
                if (item.hasOwnProperty("keyboardVisible"))
                    item.keyboardVisible = Qt.binding(function() { return page.keyboardVisible })
                if (item.hasOwnProperty("routeArguments")) item.routeArguments = page.routeArguments
                if (item.hasOwnProperty("dialog")) item.dialog = page
            }
        }
    }
}
