import QtQuick
import Kestrix.SharedUi
import Kestrix.ScreenUnlock

// One photo of the grid: the picture clipped to corners of 8, a dark band at the bottom with
// its age (refreshed every minute), and while it awaits review a blur with the eye mark over
// it (a dark tint where the renderer cannot blur). A tap calls `open`.
Item {
    id: tile
    objectName: "unlockImageTile"

    // {path, url, dateTime, unreviewed} (ScreenUnlockCubit.pictureRows).
    property var picture: ({})
    // The photo's age from its path and the time of the tick ("5 minutes ago").
    property var ageOf: null
    property var open: null

    RoundedClip {
        anchors.fill: parent
        radius: 8

        Image {
            id: photo
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            source: tile.picture.url || ""
        }

        BackdropBlur {
            objectName: "unlockImageBlur"
            anchors.fill: parent
            visible: tile.picture.unreviewed === true
            source: photo
            sigma: 10
            tint: Qt.rgba(0x15 / 255, 0x1D / 255, 0x51 / 255, KitEffects.effectsAvailable ? 0.2 : 0.85)
        }

        Image {
            anchors.centerIn: parent
            visible: tile.picture.unreviewed === true
            width: 40
            height: 40
            source: "qrc:/assets/screen_unlock/eye_big.png"
        }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 28
            color: Qt.rgba(0, 0, 0, 0.6)

            PeriodicWidget {
                id: age
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                builder: Component {
                    KitText {
                        objectName: "unlockImageAge"
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        textStyle: TextStyles.getLight(12)
                        text: typeof tile.ageOf === "function" ? tile.ageOf(tile.picture.path, age.now) : (tile.picture.age || "")
                    }
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: if (tile.open) tile.open(tile.picture)
    }
}
