import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SettingsUi

// The module's snack bars, floating at the bottom one after another (76 above the screen's
// bottom space, clear of the dashboard's bottom bar), each for 3 seconds or until its close
// button is tapped. `showError(message, onClosed)` shows the message on the inverse surface
// with a close button; `showInfo(message, onClosed)` the message alone. `onClosed` is called
// once the snack bar has gone.
Item {
    id: host

    property var queue: []
    property var current: null
    readonly property var look: SettingsThemes.of(host)

    function showError(message, onClosed) { enqueue({ message: message, error: true, onClosed: onClosed }) }
    function showInfo(message, onClosed) { enqueue({ message: message, error: false, onClosed: onClosed }) }

    function enqueue(entry) {
        queue.push(entry)
        if (current === null) next()
    }
    function next() {
        current = queue.length > 0 ? queue.shift() : null
        if (current !== null) shown.restart()
    }
    function hide() {
        const closed = current
        shown.stop()
        if (closed && closed.onClosed) closed.onClosed()
        next()
    }

    Timer {
        id: shown
        interval: 3000
        onTriggered: host.hide()
    }

    Rectangle {
        id: bar
        objectName: host.current && host.current.error ? "settingsErrorSnackBar" : "settingsInfoSnackBar"
        visible: host.current !== null
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16
                  bottomMargin: ScreenLayout.bottomSpace + 76 }
        height: Math.max(48, row.implicitHeight + 28)
        radius: 4
        color: host.look.inverseSurfaceColor

        Row {
            id: row
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 16; rightMargin: 8 }
            spacing: 8

            KitText {
                objectName: "settingsSnackBarText"
                width: row.width - (closeButton.visible ? closeButton.width + row.spacing : 0)
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.Wrap
                text: host.current ? host.current.message : ""
                textStyle: (host.current && host.current.error ? KitTheme.theme.textTheme.bodyMedium
                                                                 : KitTheme.theme.textTheme.bodyLarge)
                color: host.look.onInverseSurfaceColor
            }

            MouseArea {
                id: closeButton
                objectName: "settingsSnackBarClose"
                visible: host.current !== null && host.current.error
                width: 40
                height: 40
                anchors.verticalCenter: parent.verticalCenter
                onClicked: host.hide()

                KitIcon {
                    anchors.centerIn: parent
                    codePoint: 0xE16A
                    color: host.look.onInverseSurfaceColor
                }
            }
        }
    }
}
