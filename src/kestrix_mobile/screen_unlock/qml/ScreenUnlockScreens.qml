import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.ScreenUnlock

// The unlock catcher's screens over `context` (an item of the caller): the history page
// (route "ScreenUnlock"), a photo's page (route "ImageDetails"; the photo counts as reviewed
// once that page has closed), the tutorial sheet with or without its camera steps, and the
// switch's path (the tutorial with the camera steps while camera access is missing). Each
// opener answers the route it pushed (null without a navigator).
QtObject {
    id: screens

    property ScreenUnlockCubit cubit: null
    property var texts: null
    // The result pages' review (an AppReview) for the photo page's back button.
    property var review: null

    function openPage(context) {
        const navigator = Navigation.of(context)
        return navigator ? navigator.pushPage(Qt.resolvedUrl("ScreenUnlockPage.qml"), "ScreenUnlock",
                                              { cubit: cubit, texts: texts, review: review })
                         : null
    }

    function openImage(context, picture) {
        ScreenUnlockAnalytics.track("ReviewPicture")
        const navigator = Navigation.of(context)
        if (!navigator) return null
        const route = navigator.pushPage(Qt.resolvedUrl("ImageDetails.qml"), "ImageDetails",
                                         { cubit: cubit, texts: texts, picture: picture, review: review })
        const reviewer = cubit
        if (route && reviewer) route.whenCompleted(reviewer, function() { reviewer.reviewedPicture(picture.path) })
        return route
    }

    function openTutorial(context) { return showSheet(context, false) }

    function openTutorialWithCameraSteps(context) { return showSheet(context, true) }

    // The switch: with camera access the catcher toggles, without it the tutorial with its
    // camera steps opens (in both directions). Switching on a phone without a front camera
    // opens nothing: the tile says so.
    function toggle(context) {
        if (!cubit) return
        const pending = cubit.switchPressed()
        const answered = function(result) { if (result === "tutorial") openTutorialWithCameraSteps(context) }
        pending.whenSettled(context, function() { if (!pending.hasFailed) answered(pending.result) })
    }

    property bool sheetWithCameraSteps: false

    function showSheet(context, withCameraSteps) {
        sheetWithCameraSteps = withCameraSteps
        return Dialogs.showRoundedModalBottomSheet(context, tutorialSheet)
    }

    property Component tutorialSheet: Component {
        ScreenUnlockTutorialSheet {
            id: sheet
            cubit: screens.cubit
            texts: screens.texts
            tutorial: screens.cubit ? screens.cubit.createTutorial(screens.sheetWithCameraSteps, sheet) : null
        }
    }
}
