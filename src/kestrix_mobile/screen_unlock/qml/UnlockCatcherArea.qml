import QtQuick
import Kestrix.SharedUi
import Kestrix.ScreenUnlock

// The unlock catcher's dashboard tile over its state holder (`cubit`): a header with the icon
// (red while photos await review), the feature's name, "is on" / "is off" (or why arming
// failed) and the switch; armed, the instruction card beside the photo card; disarmed with
// photos, the photo card. 120 high when armed, 93 with photos, else 48, animated over 200 ms.
// Without a state holder (gallery scenes) `armed`, `photosCount` and `unreviewedCount` are
// set directly.
Rectangle {
    id: tile
    objectName: "unlockCatcherArea"

    property ScreenUnlockCubit cubit: null
    property var texts: null
    // The result pages' review (an AppReview) for the photo page's back button.
    property var review: null
    property bool armed: cubit ? cubit.isEnabled : false
    property int photosCount: cubit ? cubit.allPictures.length : 0
    property int unreviewedCount: cubit ? cubit.unreviewedPictures.length : 0
    property bool noFrontCamera: cubit ? cubit.noFrontCamera : false

    readonly property bool hasPhotos: photosCount > 0 || unreviewedCount > 0

    implicitWidth: parent ? parent.width : 0
    height: armed ? 120 : hasPhotos ? 93 : 48
    Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.Linear } }
    radius: 12
    color: "#F2F2FB"
    clip: true

    ScreenUnlockScreens {
        id: screens
        cubit: tile.cubit
        texts: tile.texts
        review: tile.review
    }

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 8; rightMargin: 12 }
        height: 48

        Image {
            id: icon
            objectName: "unlockCatcherIcon"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 32
            height: 32
            source: tile.unreviewedCount === 0 ? "qrc:/assets/images/dashboard/areas/unlock_catcher_blue.png"
                                               : "qrc:/assets/images/dashboard/areas/unlock_catcher_red.png"
        }

        Column {
            anchors { left: icon.right; right: switcher.left; verticalCenter: parent.verticalCenter; leftMargin: 8; rightMargin: 8 }

            KitText {
                width: parent.width
                elide: Text.ElideRight
                textStyle: TextStyles.getDarkBold(16)
                text: tile.texts ? tile.texts.featureNameUnlockCatcher : ""
            }
            FitText {
                objectName: "unlockCatcherStatus"
                width: parent.width
                lines: 1
                textStyle: tile.noFrontCamera && !tile.armed ? TextStyles.readableOn(TextStyles.make(12, 700, "#ED5F59"), tile.color)
                                                             : TextStyles.getDark(12, 0.7)
                text: !tile.texts ? "" : tile.armed ? tile.texts.screenUnlockStatusOn
                                   : tile.noFrontCamera ? tile.texts.screenUnlockNoFrontCamera
                                   : tile.texts.screenUnlockStatusOff
            }
        }

        // Shows the state holder's armed flag; a refused or failed arming leaves it off.
        KitSwitch {
            id: switcher
            objectName: "screenUnlockSwitch"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            colorDuration: 150
            knobDuration: 150
            tapMargin: 6
            checked: tile.armed
            onToggled: function(on) {
                ScreenUnlockAnalytics.track(on ? "ButtonActivateScreenCatcherPressed" : "ButtonStopScreenCatcherPressed")
                screens.toggle(tile)
            }
        }
    }

    Row {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: 8; topMargin: 0 }
        spacing: 10
        visible: tile.armed || tile.hasPhotos

        ScreenUnlockDashboardManual {
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            visible: tile.armed
            texts: tile.texts
            showTutorial: function() { screens.openTutorial(tile) }
        }

        ScreenUnlockDashboardPhotos {
            width: tile.armed ? (parent.width - parent.spacing) / 2 : parent.width
            height: parent.height
            armed: tile.armed
            photosCount: tile.photosCount
            unreviewedCount: tile.unreviewedCount
            texts: tile.texts
            open: function() { screens.openPage(tile) }
        }
    }
}
