import QtQuick
import QtQuick.Controls.Basic
import Kestrix.SharedUi

// One tutorial video played inline: from `filePath` (a PendingFilePath handed over from
// C++) when set, else from `networkUrl`. A spinner in a 300-point box until the video is
// ready, then the video at its aspect ratio with corners of 24, playing at once (looping
// when asked); initialized() tells the holder it is ready. A video that cannot be played
// shows, in place of the spinner, a grey box of corners 24 with a crossed-out play sign.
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
        visible: !playback.initialized && !playback.failed
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 300

        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
        }
    }

    Rectangle {
        objectName: "videoFailure"
        visible: playback.failed
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        height: 300
        radius: 24
        color: "#E3E3E8"

        Canvas {
            anchors.centerIn: parent
            width: 72; height: 72
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.strokeStyle = "#5C5C66"
                ctx.fillStyle = "#5C5C66"
                ctx.lineWidth = 4
                ctx.beginPath()
                ctx.arc(36, 36, 32, 0, 2 * Math.PI)
                ctx.stroke()
                ctx.beginPath()
                ctx.moveTo(29, 23)
                ctx.lineTo(51, 36)
                ctx.lineTo(29, 49)
                ctx.closePath()
                ctx.fill()
                ctx.beginPath()
                ctx.moveTo(14, 14)
                ctx.lineTo(58, 58)
                ctx.stroke()
            }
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
