import QtQuick
import Kestrix.SharedUi

// The first step of a feature tutorial, without a progress bar: a scrolling column (inset 24
// left and right, 14 from the top) of the picture (as high as it is 295 wide, or
// `imageHeight`), the title and the description, over a bottom bar with the outlined "learn
// more" button, which moves to the next step, and, when `showFinishButton`, the button that
// closes the sheet with true. Reports analyticsName + "Shown" each time it is made,
// + "LearnMoreClick" and + `finishEvent` on the buttons.
TutorialScrollColumn {
    id: step

    property Item sheet: null
    property string analyticsName
    property string image
    property real imageHeight: 0
    property string title
    property var descriptionParts: []
    property string learnMoreText
    property string finishText
    property string finishEvent
    property bool showFinishButton: true

    topInset: 14

    Component.onCompleted: TutorialEvents.report(analyticsName, "Shown")

    TutorialImage { asset: step.image; fixedHeight: step.imageHeight }
    Item { width: 1; height: 16 }
    TutorialTitle { text: step.title }
    Item { width: 1; height: 16 }
    TutorialDescriptionWidget { width: parent.width; parts: step.descriptionParts }
    Item { width: 1; height: 150 }

    bottomBar: [
        RoundedTextButton {
            objectName: "tutorialLearnMore"
            text: step.learnMoreText
            style: RoundedButtonStyles.make({ background: "transparent", borderColor: "#5579F0", borderWidth: 2, elevation: 0 })
            action: function() {
                TutorialEvents.report(step.analyticsName, "LearnMoreClick")
                step.sheet.tutorial.nextPage()
            }
        },
        Item { width: 1; height: 16; visible: step.showFinishButton },
        RoundedTextButton {
            objectName: "tutorialFinish"
            visible: step.showFinishButton
            text: step.finishText
            action: function() {
                TutorialEvents.report(step.analyticsName, step.finishEvent)
                step.sheet.finish()
            }
        }
    ]
}
