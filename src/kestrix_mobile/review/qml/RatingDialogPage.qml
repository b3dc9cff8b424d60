import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.Review

// The rating dialog: five stars, "Send" (inert at half opacity until a star is chosen) and
// "Later". Five stars lead to the store-review dialog.
Item {
    id: page
    objectName: "RatingDialogPage"

    property var routeArguments: ({})
    readonly property AppReview review: routeArguments.review || null
    readonly property string source: routeArguments.source
    property real rating: 0.0

    ReviewDialogFrame {
        anchors.centerIn: parent

        KitText {
            width: parent.width
            padding: 18
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "How would you rate your overall satisfaction with Kestrix Anti Spy?"
            textStyle: KitTheme.theme.textTheme.headlineSmall
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: 5

                MouseArea {
                    required property int index
                    objectName: "reviewStar" + (index + 1)
                    width: 48
                    height: 48
                    onClicked: page.rating = index + 1

                    KitIcon {
                        anchors.centerIn: parent
                        size: 40
                        codePoint: index < page.rating ? 0xE5F9 : 0xE5FD
                        color: KitTheme.theme.colorScheme.primaryContainer
                    }
                }
            }
        }

        Item { width: 1; height: 8 }

        RoundedTextButton {
            objectName: "reviewSend"
            anchors.horizontalCenter: parent.horizontalCenter
            // Inside the card, 18 from each side (the default pill is wider than the card).
            width: parent.width - 36
            text: "Send"
            analyticsName: "SendReview"
            opacity: page.rating === 0.0 ? 0.5 : 1.0
            enabled: page.rating !== 0.0
            action: function(navigator) {
                const rootNavigator = Navigation.of(page, true)
                const storeReview = page.review.send(page.rating, page.source)
                navigator.pop(true)
                if (storeReview) page.review.showStoreReviewDialog(rootNavigator)
            }
        }

        Item { width: 1; height: 16 }

        MouseArea {
            objectName: "reviewLater"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 44
            onClicked: {
                page.review.later(page.source)
                Navigation.of(page).pop(false)
            }

            KitText {
                anchors.centerIn: parent
                text: "Later"
                textStyle: TextStyles.getDark(16)
            }
        }
    }
}
