import QtQuick
import Kestrix.SharedUi
import Kestrix.ScreenUnlock

// The tile's photo card, tappable as a whole (`open`, after "PhotosFolderClicked"): the
// photos picture, "Photos" (armed without photos: "No photos") and the line below it: new
// records in red with the lightning mark, else the count of records, else (armed only) "NO
// INTRUDERS CAUGHT" in the accent purple. Both colours are the nearest readable on the card.
Rectangle {
    id: card
    objectName: armed ? "screenUnlockPhotosOn" : "screenUnlockPhotosOff"

    property bool armed: false
    property int unreviewedCount: 0
    property int photosCount: 0
    property var texts: null
    property var open: null

    readonly property color background: "#EEEEFB"
    readonly property bool hasPhotos: photosCount > 0 || unreviewedCount > 0

    radius: 12
    color: background

    Image {
        id: picture
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 6 }
        width: Math.min(64, parent.height - 8)
        height: width
        fillMode: Image.PreserveAspectFit
        source: card.hasPhotos ? "qrc:/assets/images/dashboard/areas/unlock-catcher/unlock-catcher-photos.png"
                               : "qrc:/assets/images/dashboard/areas/unlock-catcher/unlock-catcher-no-photos.png"
    }

    Column {
        anchors { left: picture.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 6; rightMargin: 6 }
        spacing: 2

        KitText {
            objectName: "screenUnlockPhotosTitle"
            width: parent.width
            elide: Text.ElideRight
            textStyle: TextStyles.getDarkBold(14)
            text: !card.texts ? "" : (card.armed && !card.hasPhotos) ? card.texts.screenUnlockNoPhotosTitle
                                                                     : card.texts.screenUnlockPhotos
        }

        Row {
            width: parent.width
            spacing: 3
            visible: subtitle.text !== ""

            Image {
                anchors.verticalCenter: parent.verticalCenter
                visible: card.unreviewedCount > 0
                width: 12
                height: 12
                source: "qrc:/assets/images/dashboard/areas/unlock-catcher/unlock-catcher-lightning.png"
            }

            FitText {
                id: subtitle
                objectName: "screenUnlockPhotosSubtitle"
                width: parent.width - (card.unreviewedCount > 0 ? 15 : 0)
                lines: 3
                textStyle: TextStyles.readableOn(TextStyles.make(11, 700, card.unreviewedCount > 0 ? "#ED5F59" : card.hasPhotos ? KitColors.navy : "#483FDD"), card.background)
                text: {
                    if (!card.texts) return ""
                    if (card.unreviewedCount > 1) return card.texts.screenUnlockNewRecords
                    if (card.unreviewedCount === 1) return card.texts.screenUnlockNewRecord
                    if (card.photosCount > 1) return card.texts.screenUnlockRecordsCount(card.photosCount)
                    if (card.photosCount === 1) return card.texts.screenUnlockRecordCount(card.photosCount)
                    return card.armed ? card.texts.screenUnlockNoIntrudersCaught : ""
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            ScreenUnlockAnalytics.track("PhotosFolderClicked")
            if (card.open) card.open()
        }
    }
}
