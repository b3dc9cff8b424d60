import QtQuick
import Kestrix.SharedUi
import Kestrix.TheftAlarm

// A first-time page of the alarm's tutorial (silent mode, always-on display): the progress
// bar, the picture, the title ("One more thing..." unless given) and the centred text, with
// "Got it" (reports "TheftAlarmEnableSoundsButtonClick", then the sheet moves on or finishes
// on its last page). Reports "TheftAlarmEnableSoundsScreenShown" when made.
Item {
    id: note

    property Item sheet: null
    property TheftAlarmFeature feature: null
    property var texts: null
    property string image
    property string title: texts ? texts.theftAlarmOneMoreThing : ""
    property var parts: []

    Component.onCompleted: if (feature) feature.track("TheftAlarmEnableSoundsScreenShown")

    TutorialProgressWidget {
        id: progress
        x: 40
        y: 10
        width: note.width - 80
        currentPage: note.sheet ? note.sheet.tutorial.currentPage : 0
        pageCount: note.sheet ? note.sheet.tutorial.pageCount : 0
    }

    TutorialScrollColumn {
        anchors { left: parent.left; right: parent.right; top: progress.bottom; topMargin: 14; bottom: parent.bottom }

        TutorialImage { asset: note.image }
        Item { width: 1; height: 16 }
        TutorialTitle { text: note.title }
        Item { width: 1; height: 16 }
        TutorialDescriptionWidget {
            width: parent.width
            parts: note.parts
        }
        Item { width: 1; height: 114 }

        bottomBar: [
            RoundedTextButton {
                objectName: "tutorialButton"
                text: note.texts ? note.texts.theftAlarmGotIt : ""
                style: RoundedButtonStyles.plain
                action: function() {
                    if (note.feature) note.feature.track("TheftAlarmEnableSoundsButtonClick")
                    note.sheet.navigate()
                }
            }
        ]
    }
}
