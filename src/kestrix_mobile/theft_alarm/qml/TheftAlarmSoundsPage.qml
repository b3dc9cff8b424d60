import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.TheftAlarm

// The sounds page (route "TheftAlarm") on the purple background: the app bar "Sound" and
// one row per sound in catalogue order. A row's tap selects its sound (stored at once); its
// button previews the sound once through the page's own player, or pauses the preview.
// Reports "TheftAlarmSoundsScreenShown" when shown and after every selection. On a phone
// without sound output (known to the alarm, or found by a preview) the reason shows above
// the rows and a preview ends at once. Route arguments: texts, feature. Without a feature
// (gallery scenes) `sounds`, `selected`, `playing` and `unavailable` are set directly.
Item {
    id: page
    objectName: "TheftAlarmSoundsPage"

    property var routeArguments: ({})
    property var texts: routeArguments.texts || null
    readonly property TheftAlarmFeature feature: routeArguments.feature || null
    readonly property TheftAlarmSoundPreview preview: feature ? feature.createSoundPreview(page) : null

    property var sounds: feature ? feature.cubit.sounds : []
    property string selected: feature ? feature.cubit.selectedSound.assetPath : ""
    property string playing: preview ? preview.playing : ""
    property string unavailable: feature ? feature.cubit.unavailable : ""

    function shown() { if (feature) feature.track("TheftAlarmSoundsScreenShown") }
    Component.onCompleted: shown()
    Connections {
        target: page.feature ? page.feature.cubit : null
        function onStateChanged() { page.shown() }
    }

    AppBackground {
        anchors.fill: parent
    }

    TransparentAppBar {
        id: bar
        width: parent.width
        backgroundColor: "transparent"
        foregroundColor: "white"
        titleStyle: TextStyles.getLightBold(18)
        text: page.texts ? page.texts.theftAlarmSoundTitle : ""
    }

    KitText {
        id: notice
        objectName: "theftAlarmSoundsUnavailable"
        anchors { top: bar.bottom; topMargin: 8; left: parent.left; right: parent.right; leftMargin: 20; rightMargin: 20 }
        visible: page.unavailable === "noSoundOutput"
        wrapMode: Text.Wrap
        textStyle: TextStyles.getLightBold(15)
        text: page.texts ? page.texts.theftAlarmNoSoundOutput : ""
    }

    ListView {
        objectName: "theftAlarmSounds"
        anchors { top: notice.visible ? notice.bottom : bar.bottom; topMargin: notice.visible ? 16 : 0; left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 16; rightMargin: 16 }
        clip: true
        spacing: 8
        bottomMargin: ScreenLayout.bottomSpace + 16
        model: page.sounds
        delegate: Rectangle {
            id: row
            objectName: "soundRow" + index
            readonly property bool isSelected: modelData.assetPath === page.selected
            readonly property bool isPlaying: modelData.assetPath === page.playing
            width: ListView.view.width
            height: 56
            radius: 12
            color: isSelected ? Qt.rgba(0xF2 / 255, 0xF2 / 255, 0xFB / 255, 0.95) : Qt.rgba(1, 1, 1, 0.15)

            MouseArea {
                anchors.fill: parent
                onClicked: if (page.feature) page.feature.cubit.selectSound(modelData)
            }

            Image {
                id: mark
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                width: 28
                height: 28
                visible: row.isSelected
                source: "qrc:/assets/images/icons/checkmark-green-blue.png"
            }
            Rectangle {
                anchors.centerIn: mark
                width: 28
                height: 28
                radius: 14
                visible: !row.isSelected
                color: "#CDCBF6"
                Image {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    source: "qrc:/assets/images/dashboard/areas/theft_alarm/icons/note.png"
                }
            }
            KitText {
                anchors { left: mark.right; leftMargin: 12; right: playButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                textStyle: row.isSelected ? TextStyles.getDarkBold(16) : TextStyles.getLightBold(16)
                text: AlarmSoundL10n.title(modelData.title, page.texts)
            }
            Rectangle {
                id: playButton
                objectName: "soundPlay" + index
                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                width: 36
                height: 36
                radius: 18
                color: "#483FDD"
                Image {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    source: row.isPlaying ? "qrc:/assets/images/dashboard/areas/theft_alarm/icons/pause.png"
                                          : "qrc:/assets/images/dashboard/areas/theft_alarm/icons/play.png"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (!page.preview) return
                        if (row.isPlaying) page.preview.pause()
                        else page.preview.play(modelData.assetPath)
                    }
                }
            }
        }
    }
}
