import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Review

// The store-review dialog after a five-star rating: "Leave review" opens the product's
// store page where the in-app review is available; the dialog stays until it is closed.
Item {
    id: page
    objectName: "StoreReviewDialogPage"

    property var routeArguments: ({})
    readonly property AppReview review: routeArguments.review || null

    ReviewDialogFrame {
        anchors.centerIn: parent

        KitText {
            width: parent.width
            padding: 18
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Thanks for sharing your opinion. Please leave your review on AppStore"
            textStyle: TextStyles.getDark(18)
        }

        RoundedTextButton {
            objectName: "reviewLeaveReview"
            anchors.horizontalCenter: parent.horizontalCenter
            // Inside the card, 18 from each side (the default pill is wider than the card).
            width: parent.width - 36
            text: "Leave review"
            analyticsName: "LeaveReviewStore"
            action: function() { page.review.leaveReview() }
        }

        Item { width: 1; height: 16 }
    }
}
