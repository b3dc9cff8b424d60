import QtQuick

// The purple gradient (#4844D4 to #7249CE, left edge slightly below the middle to the
// right edge slightly above it) behind the content.
Item {
    id: background

    default property alias content: contentArea.data

    Loader {
        anchors.fill: parent
        source: "qrc:/Kestrix/Navigation/GradientBackground.qml"
    }

    Item {
        id: contentArea
        anchors.fill: parent
    }
}
