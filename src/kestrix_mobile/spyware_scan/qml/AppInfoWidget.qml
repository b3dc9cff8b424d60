import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// One detected app: a critical badge, the icon, the name and the action ("Fix" for risky
// classes, "Unignore" otherwise), or a small spinner while an un-ignore runs. Tapping does
// nothing unless `clickable`; an ignored app's tile is busy until its un-ignore settles.
Rectangle {
    id: tile
    objectName: "appInfo_" + (app ? app.bundleId : "")

    property var app: ({})
    property bool clickable: true
    property var opener: null
    property var texts: null
    property bool busy: false
    readonly property bool risky: app && (app.type === "dangerous" || app.type === "parentalControl"
                                          || app.type === "suspicious")

    implicitWidth: parent ? parent.width : 0
    implicitHeight: Math.max(88, nameText.height + 24)
    radius: 8
    color: clickable ? Qt.rgba(1, 1, 1, 0.07) : "#F2F2FB"

    function tap() {
        if (!clickable || !opener || busy) return
        const navigator = Navigation.of(tile)
        if (app.type === "ignoreList") {
            busy = true
            const pending = opener.open(navigator, app)
            // An un-ignore may have finished already, before anyone could listen.
            if (!pending || pending.settled) {
                busy = false
                return
            }
            pending.whenSettled(tile, function() { tile.busy = false })
        } else {
            opener.open(navigator, app)
        }
    }

    Row {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 12; rightMargin: 12 }
        spacing: 12

        CircleStatusWidget { status: "critical"; size: 16; anchors.verticalCenter: parent.verticalCenter }

        AppIcon { app: tile.app; width: 58.67; height: 58.67; anchors.verticalCenter: parent.verticalCenter }

        // The name as the phone gives it, read whole: over more lines where it does not fit
        // one, shrunk where a word is wider than the line, and broken only where a word is too
        // long for the line even at the smallest size; the tile grows for it.
        FitText {
            id: nameText
            objectName: "appInfoName"
            width: parent.width - 16 - 58.67 - action.width - 3 * 12 - 8
            anchors.verticalCenter: parent.verticalCenter
            text: tile.app ? tile.app.name : ""
            // Readable on the tile: white on the page's purple, navy on the pale card.
            textStyle: tile.clickable ? TextStyles.getLightBold(16) : TextStyles.getDarkBold(16)
        }

        Item {
            id: action
            width: Math.max(label.implicitWidth, 20)
            height: 20
            anchors.verticalCenter: parent.verticalCenter

            KitText {
                id: label
                objectName: "appInfoAction"
                visible: !tile.busy
                anchors.centerIn: parent
                text: !tile.texts ? "" : tile.risky ? tile.texts.spywareScanFix : tile.texts.spywareScanUnignore
                textStyle: tile.clickable ? TextStyles.getLightBold(16) : TextStyles.make(16, 700, KitColors.purple)
            }

            BusyIndicatorRing {
                objectName: "appInfoBusy"
                visible: tile.busy
                anchors.centerIn: parent
            }
        }
    }

    MouseArea {
        objectName: "appInfoTouch"
        anchors.fill: parent
        onClicked: tile.tap()
    }
}
