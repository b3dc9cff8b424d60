import QtQuick
import Kestrix.SharedUi

// A step of a feature tutorial after the first, in the step frame: a gap of 10, the progress
// bar of the sheet's tutorial (inset 40, 14 below it), then a scrolling column inset
// `contentInset` left and right holding the picture, the title (when given), the step's own
// content and a gap of `endGap`, over a bottom bar with one button and `bottomExtra`
// (below a gap of 16, when set). The button reports analyticsName + "ButtonClick"; a
// finishing step's button (`finishes`) then closes the sheet with true, any other moves to
// the next step, or closes the sheet without a result on the last one. Reports
// analyticsName + `shownSuffix` ("Shown" unless the step names its own) each time it is made.
Item {
    id: step

    property Item sheet: null
    property string analyticsName
    property string shownSuffix: "Shown"
    property string image
    property string title
    property real contentInset: 24
    property real endGap: 114
    property bool finishes: false
    property string buttonText: sheet && sheet.texts ? sheet.texts.commonNext : ""
    property Component bottomExtra: null
    default property alias content: stepContent.data

    Component.onCompleted: TutorialEvents.report(analyticsName, shownSuffix)

    function pressButton() {
        TutorialEvents.report(analyticsName, "ButtonClick")
        if (finishes) sheet.finish()
        else if (sheet.tutorial.isLastStep()) sheet.dismiss()
        else sheet.tutorial.nextPage()
    }

    TutorialProgressWidget {
        id: progress
        objectName: "tutorialProgress"
        x: 40
        y: 10
        width: step.width - 80
        currentPage: step.sheet ? step.sheet.tutorial.currentPage : 0
        pageCount: step.sheet ? step.sheet.tutorial.pageCount : 0
    }

    TutorialScrollColumn {
        anchors { left: parent.left; right: parent.right; top: progress.bottom; topMargin: 14; bottom: parent.bottom }
        inset: step.contentInset

        TutorialImage { asset: step.image }
        Item { width: 1; height: 16 }
        TutorialTitle { text: step.title; visible: step.title !== "" }
        Item { width: 1; height: 16 }
        Column {
            id: stepContent
            width: parent.width
        }
        Item { width: 1; height: step.endGap }

        bottomBar: [
            RoundedTextButton {
                objectName: "tutorialButton"
                text: step.buttonText
                style: step.finishes ? RoundedButtonStyles.plain
                                     : RoundedButtonStyles.withBackground(RoundedButtonStyles.plain, "#5579F0")
                action: function() { step.pressButton() }
            },
            Item { width: 1; height: 16; visible: step.bottomExtra !== null },
            Loader { sourceComponent: step.bottomExtra; width: parent ? parent.width : 0 }
        ]
    }
}
