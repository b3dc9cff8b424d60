import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.TheftAlarm

// The alarm's one-time announcement, the content of a rounded bottom sheet: a close button,
// then, scrolling and centred, the picture, the amber "NEW" badge, the title and the text,
// under the tutorial bottom bar with "Got it" (recorded again, reported, the sheet closes).
// Reports "TheftAlarmAnounceScreenShown" when drawn.
Item {
    id: sheet
    objectName: "theftAlarmAnnouncement"

    property var texts: null
    property TheftAlarmFeature feature: null

    function close() {
        const navigator = Navigation.of(sheet)
        if (navigator) navigator.removeRoute(navigator.routeOf(sheet))
    }

    Component.onCompleted: if (feature) feature.track("TheftAlarmAnounceScreenShown")

    TutorialScrollColumn {
        anchors { fill: parent; topMargin: 51 }

        TutorialImage { asset: "assets/images/dashboard/areas/theft_alarm/tutorial/initial.png" }
        Item { width: 1; height: 16 }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: badge.implicitWidth + 20
            height: badge.implicitHeight + 6
            radius: height / 2
            color: "#F5AC4C"
            KitText {
                id: badge
                anchors.centerIn: parent
                textStyle: TextStyles.getDarkBold(12)
                text: sheet.texts ? sheet.texts.theftAlarmAnnounceNewBadge : ""
            }
        }
        Item { width: 1; height: 12 }
        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDarkBold(26)
            text: sheet.texts ? sheet.texts.theftAlarmAnnounceTitle : ""
        }
        Item { width: 1; height: 12 }
        KitText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDark(16)
            text: sheet.texts ? sheet.texts.theftAlarmAnnounceDescription : ""
        }
        Item { width: 1; height: 120 }

        bottomBar: [
            RoundedTextButton {
                objectName: "theftAlarmAnnouncementGotIt"
                text: sheet.texts ? sheet.texts.theftAlarmGotIt : ""
                style: RoundedButtonStyles.withBackground(RoundedButtonStyles.plain, "#5579F0")
                action: function() {
                    if (!sheet.feature) {
                        sheet.close()
                        return
                    }
                    const recorded = sheet.feature.setAnnouncementShown()
                    const done = function() {
                        sheet.feature.track("TheftAlarmAnounceScreenClick")
                        sheet.close()
                    }
                    recorded.whenSettled(sheet, done)
                }
            }
        ]
    }

    Item {
        objectName: "theftAlarmAnnouncementClose"
        anchors { right: parent.right; rightMargin: 8 }
        y: 11
        width: 40
        height: 40
        KitIcon {
            anchors.centerIn: parent
            codePoint: 0xF7EB
            size: 24
            color: TextStyles.getDark(16).color
        }
        MouseArea {
            anchors.fill: parent
            onClicked: sheet.close()
        }
    }
}
