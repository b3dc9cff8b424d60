import QtQuick

Rectangle {
    color: "#ffffff"
}
