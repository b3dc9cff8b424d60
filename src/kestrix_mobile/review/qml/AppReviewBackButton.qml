import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Review

// The back button of the result pages that may ask for a rating: a white back arrow that
// follows the text direction. A press closes the page, then lets `review` report it and,
// once per installation, show the rating dialog on the root navigator taken before closing.
MouseArea {
    id: button
    objectName: "appReviewBackButton"

    property AppReview review: null
    property string source

    width: 48
    height: 48

    onClicked: {
        const rootNavigator = Navigation.of(button, true)
        const navigator = Navigation.of(button)
        if (navigator) navigator.pop()
        if (review) review.backPressed(rootNavigator, source)
    }

    KitIcon {
        anchors.centerIn: parent
        codePoint: 0xF571
        color: "white"
    }
}
