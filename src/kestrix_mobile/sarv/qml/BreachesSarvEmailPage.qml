import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Sarv

// The result of adding an address that has breaches (route "BreachesSarvEmail"): the red
// half-circle header, the count and the exposed data types, and Review, which closes this
// page and then runs `review` (opening the address: its breaches or its verification).
// Route arguments: types, count, texts, and review or screens (a SarvScreens) with addressId.
ChatScaffold {
    id: page
    objectName: "BreachesSarvEmailPage"
    // The feature pages are drawn for the purple page background, in the base theme.
    KitTheme.theme: KitThemes.light
    safeAreaEdges: Qt.LeftEdge | Qt.TopEdge | Qt.RightEdge | Qt.BottomEdge

    property var routeArguments: ({})
    property var types: routeArguments.types || []
    property int count: routeArguments.count || 0
    property var texts: routeArguments.texts || null
    property var review: routeArguments.review || (routeArguments.screens
        ? function(navigator) { routeArguments.screens.openAddress(navigator, routeArguments.addressId) } : null)

    Column {
        anchors.fill: parent

        HalfCircleWidget {
            width: parent.width
            shapeHeight: 200
            color: "#ED5F59"
            Image { source: "qrc:/assets/sarv/girl_with_letter.png"; height: 150; fillMode: Image.PreserveAspectFit }
        }
        SarvBreachesInfoWidget {
            width: parent.width
            types: page.types
            count: page.count
            texts: page.texts
        }
    }

    RoundedTextButton {
        objectName: "reviewButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 32
                  bottomMargin: ScreenLayout.bottomPadding + 16 }
        analyticsName: "ReviewEmail"
        text: page.texts ? page.texts.sarvReviewButton : ""
        action: function(navigator) {
            const review = page.review
            navigator.removeRoute(navigator.routeOf(page))
            if (review) review(navigator)
        }
    }
}
