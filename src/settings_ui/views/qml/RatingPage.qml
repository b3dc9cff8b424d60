import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SettingsUi

// The rating page: stars, a feedback field for 1 to 3 stars, and "Rate" from the first
// star on. Rate reports the stars and the feedback, opens the store page where the in-app
// review is available, closes the page and thanks the user.
Rectangle {
    id: page
    objectName: "RatingPage"

    property SettingsModuleServices services: null
    property var texts: null
    property var look
    property var snackBars: null
    property var routeArguments

    color: look.surfaceColor

    RatingPageModel { id: model }

    function rate() {
        model.feedback = feedbackField.text
        const router = Navigation.of(page)
        const snackBars = page.snackBars
        const thanks = page.texts.ratingThanks
        model.reportRating()
        const rating = page.services.rateApp()
        const done = function() {
            if (rating.hasFailed) return
            router.pop()
            if (snackBars) snackBars.showInfo(thanks)
        }
        rating.whenSettled(page, done)
    }

    TransparentAppBar {
        id: bar
        objectName: "settingsAppBar"
        text: page.texts ? page.texts.ratingPageTitle : ""
        titleStyle: page.look.titleStyle
        backgroundColor: page.look.surfaceColor
        backButtonVisible: false

        MouseArea {
            objectName: "ratingBackButton"
            parent: bar
            x: 0
            y: bar.height - 56
            width: 56
            height: 56
            onClicked: {
                model.reportClosed()
                Navigation.of(page).pop()
            }

            KitIcon {
                anchors.centerIn: parent
                codePoint: 0xE093
                color: page.look.titleStyle.color
            }
        }
    }

    Flickable {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        contentHeight: column.height + Qt.inputMethod.keyboardRectangle.height
        bottomMargin: ScreenLayout.safeAreaBottom
        clip: true

        Column {
            id: column
            width: parent.width
            spacing: 0

            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: page.texts.ratingHeadline
                textStyle: page.look.ratingHeadlineStyle
            }
            Item { width: 1; height: 24 }
            Image {
                objectName: "ratingLogo"
                visible: page.look.logoAsset !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                height: visible ? 160 : 0
                fillMode: Image.PreserveAspectFit
                source: page.look.logoAsset !== "" ? "qrc:/" + page.look.logoAsset : ""
            }
            Rectangle {
                objectName: "ratingLogoPlaceholder"
                visible: page.look.logoAsset === ""
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160
                height: visible ? 160 : 0
                color: "transparent"
                border { width: 2; color: "#455A64" }

                KitText {
                    anchors.centerIn: parent
                    text: page.texts.appIconPlaceholder
                    textStyle: TextStyles.getDark(14)
                }
            }
            KitText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: page.services ? page.services.productName : ""
                textStyle: page.look.ratingHeadlineStyle
            }
            Item { width: 1; height: 24 }
            RatingBar {
                anchors.horizontalCenter: parent.horizontalCenter
                color: page.look.starColor
                rating: model.rating
                changed: function(stars) { model.rating = stars }
            }
            Item { width: 1; height: 24 }
            Rectangle {
                objectName: "ratingFeedbackField"
                visible: model.feedbackVisible
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(327, parent.width - 32)
                height: visible ? Math.max(56, Math.min(112, feedbackField.contentHeight + 32)) : 0
                radius: page.look.fieldRadius
                color: page.look.fieldColor

                TextEdit {
                    id: feedbackField
                    objectName: "ratingFeedbackInput"
                    anchors { fill: parent; margins: 16 }
                    wrapMode: TextEdit.Wrap
                    font: page.look.feedbackHintStyle.fontFor(text)
                    color: page.look.feedbackHintStyle.color
                }
                KitText {
                    anchors { fill: parent; margins: 16 }
                    visible: feedbackField.text === ""
                    text: page.texts.ratingFeedbackHint
                    textStyle: page.look.feedbackHintStyle
                    opacity: 0.6
                }
            }
            Item { width: 1; height: model.feedbackVisible ? 24 : 0 }
            FilledProgressButton {
                objectName: "ratingRateButton"
                visible: model.rateVisible
                anchors.horizontalCenter: parent.horizontalCenter
                text: page.texts.ratingRateButton
                action: function() { page.rate() }
            }
            Item { width: 1; height: model.rateVisible ? 24 : 0 }
        }
    }
}
