import QtQuick
import Kestrix.SharedUi

// The screen-blocking page: navy at 80 % over everything, the spinner in the middle.
Item {
    Rectangle {
        objectName: "disableScreenShade"
        anchors.fill: parent
        color: Qt.rgba(0x15 / 255, 0x1D / 255, 0x51 / 255, 0.8)
    }

    MouseArea {
        anchors.fill: parent
    }

    ProgressWidget {
        anchors.centerIn: parent
        radius: 24
    }
}
