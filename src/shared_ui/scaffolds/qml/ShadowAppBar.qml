import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// A purple (#4844D4) app bar, 56 high below the status bar, with a soft shadow of the
// same colour 2 points down, the `leading` item in the leading slot, `actions`, and the
// `title` in light bold 28 scaled down to fit, 8 clear of the actions as they are of each other.
Item {
    id: bar

    property string title: ""
    property Component leading: null
    default property alias actions: actionRow.data
    readonly property color barColor: "#4844D4"

    implicitHeight: ScreenLayout.topPadding + 56
    implicitWidth: parent ? parent.width : 0

    // The shadow: blur radius 4 drawn as a fading strip (no shader effect needed).
    Rectangle {
        objectName: "shadowAppBarShadow"
        anchors { left: parent.left; right: parent.right; top: parent.bottom; topMargin: 2 - 4 }
        height: 8
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0x48 / 255, 0x44 / 255, 0xD4 / 255, 0.6) }
            GradientStop { position: 1.0; color: Qt.rgba(0x48 / 255, 0x44 / 255, 0xD4 / 255, 0) }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: bar.barColor
    }

    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 56

        // The leading slot, 56 square at the bar's start as in the other app bars, with the
        // `leading` item (an AppBarBackButton fills it) in its middle.
        Item {
            id: leadingSlot
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 56
            height: 56

            Loader {
                id: leadingLoader
                anchors.centerIn: parent
                sourceComponent: bar.leading
            }
        }

        KitText {
            objectName: "shadowAppBarTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * Math.max(56, leadingLoader.width,
                                               actionRow.width > 0 ? actionRow.width + actionRow.anchors.rightMargin + 8 : 0)
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 1
            textStyle: TextStyles.getLightBold(28)
            text: bar.title
        }

        Row {
            id: actionRow
            objectName: "appBarActions"
            // Clear of the screen edge, as the back button at the other end.
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        }
    }
}
