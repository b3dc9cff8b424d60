import QtQuick

// A rounded rectangle of `color` behind its content.
Rectangle {
    default property alias content: inner.data

    implicitWidth: inner.childrenRect.width
    implicitHeight: inner.childrenRect.height

    Item {
        id: inner
        anchors.fill: parent
    }
}
