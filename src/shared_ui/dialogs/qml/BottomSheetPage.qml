import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The page of a bottom-sheet route: a sheet at the bottom, routeArguments.heightFactor of
// the screen's height high, #EBEBEE with 20 point top corners, holding routeArguments.content
// (a component), or the QML file routeArguments.contentUrl made with the initial properties
// routeArguments.contentProperties.
// It slides up as it comes in; dragged down by more than a third of its height it closes.
Item {
    id: page

    property var routeArguments: ({})
    property real dragOffset: 0

    // Closes this sheet's own route, also when another route has come on top of it.
    function close() {
        const navigator = Navigation.of(page)
        if (navigator) navigator.removeRoute(navigator.routeOf(page))
    }

    Item {
        id: sheet
        objectName: "bottomSheet"
        width: page.width
        height: page.height * page.routeArguments.heightFactor
        y: page.height - height + page.dragOffset

        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: -20
            radius: 20
            color: "#EBEBEE"
        }

        MouseArea {
            anchors.fill: parent
        }

        DragHandler {
            target: null
            yAxis.enabled: true
            xAxis.enabled: false
            onTranslationChanged: page.dragOffset = Math.max(0, translation.y)
            onActiveChanged: {
                if (active) return
                if (page.dragOffset > sheet.height / 3) page.close()
                else page.dragOffset = 0
            }
        }

        Loader {
            anchors.fill: parent
            clip: true
            sourceComponent: page.routeArguments.content !== undefined ? page.routeArguments.content : undefined
            Component.onCompleted: {
                if (page.routeArguments.contentUrl !== undefined)
                    setSource(page.routeArguments.contentUrl, page.routeArguments.contentProperties || {})
            }
        }

        transform: Translate {
            id: entrance
            NumberAnimation on y {
                from: 200
                to: 0
                duration: 250
                easing.type: Easing.OutCubic
            }
        }
    }
}
