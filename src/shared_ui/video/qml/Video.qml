import QtQuick
import QtQuick.Controls.Basic
import Kestrix.SharedUi

// One tutorial video played inline: from `filePath` (a PendingFilePath handed over from
// C++) when set, else from `networkUrl`. A spinner in a 300-point box until the video is
// ready, then the video at its aspect ratio with corners of 24, playing at once (looping
// when asked); initialized() tells the holder it is ready.
Item {
    id: video

    property string networkUrl: ""
    property PendingFilePath filePath: null
    property bool looping: false
    property VideoPlayerFactory playerFactory: null
    readonly property alias controller: playback

    signal initialized()

    implicitWidth: parent ? parent.width : 0
    implicitHeight: playback.initialized ? width / (playback.aspectRatio > 0 ? playback.aspectRatio : 16 / 9) : 300

    VideoController {
        id: playback
        objectName: "videoController"
        networkUrl: video.networkUrl
        filePath: video.filePath
        looping: video.looping
        playerFactory: video.playerFactory
        onVideoInitialized: video.initialized()
    }

    Item {
        objectName: "videoSpinner"
        visible: !playback.initialized
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 300

        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
        }
    }

    RoundedClip {
        objectName: "videoFrame"
        visible: playback.initialized
        anchors.fill: parent
        radius: 24

        VideoSurface {
            anchors.fill: parent
            controller: playback
        }
    }
}
