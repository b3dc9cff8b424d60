import QtQuick
import Kestrix.SharedUi
import Kestrix.TheftAlarm

// One illustrated step of the alarm's tutorial: the progress bar, then, scrolling, the
// step's video (its local copy fetched through the feature when the step is made, played
// once) with the hint picture over its lower part once the video is ready, the header and
// the description; the bottom bar holds "Next" (reports screenName + "ButtonClick", then the
// sheet moves on or finishes on its last page) or, when `finishes`, "Got it", which closes
// the tutorial as completed. Reports screenName + "ScreenShown" when made. A video that
// cannot be had keeps the spinner and shows no hint; the rest of the tutorial works.
Item {
    id: step

    property Item sheet: null
    property TheftAlarmFeature feature: null
    property var texts: null
    property string screenName
    property string hint
    property string video
    property string header
    property string description
    property bool finishes: false
    property bool videoReady: false
    readonly property var videoPath: feature && video !== "" ? feature.tutorialVideo(video, step) : null

    Component.onCompleted: if (feature) feature.track(screenName + "ScreenShown")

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

        Item {
            objectName: "tutorialVideoArea"
            width: parent.width
            height: Math.max(player.height, hintPicture.height)

            Video {
                id: player
                width: parent.width
                filePath: step.videoPath
                looping: false
                onInitialized: step.videoReady = true
            }
            Image {
                id: hintPicture
                objectName: "tutorialHint"
                visible: step.videoReady
                anchors { horizontalCenter: parent.horizontalCenter; bottom: player.bottom }
                width: Math.min(parent.width, 295)
                height: visible ? width * 220 / 295 : 0
                fillMode: Image.PreserveAspectFit
                source: step.hint === "" ? "" : "qrc:/" + step.hint
            }
        }
        Item { width: 1; height: 16 }
        TutorialTitle { text: step.header }
        Item { width: 1; height: 16 }
        TutorialDescriptionWidget {
            width: parent.width
            parts: [{ text: step.description, fontWeight: 400 }]
        }
        Item { width: 1; height: 114 }

        bottomBar: [
            RoundedTextButton {
                objectName: "tutorialButton"
                text: !step.texts ? "" : step.finishes ? step.texts.theftAlarmGotIt : step.texts.commonNext
                style: step.finishes ? RoundedButtonStyles.plain
                                     : RoundedButtonStyles.withBackground(RoundedButtonStyles.plain, "#5579F0")
                action: function() {
                    if (step.finishes) {
                        step.sheet.finish()
                        return
                    }
                    if (step.feature) step.feature.track(step.screenName + "ButtonClick")
                    step.sheet.navigate()
                }
            }
        ]
    }
}
