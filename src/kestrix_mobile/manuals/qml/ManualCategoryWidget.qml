import QtQuick
import Kestrix.SharedUi

// One recommendation of an area: its status (done, or still to do), its name, and the arrow
// that opens it, as does the whole card.
Rectangle {
    id: row
    objectName: "manualCategoryWidget"

    property var recommendation: ({})

    signal tapped()

    implicitHeight: Math.max(64, name.implicitHeight + 32)
    radius: 12
    color: Qt.rgba(1, 1, 1, 0.21)

    MouseArea {
        anchors.fill: parent
        onClicked: row.tapped()
    }

    CircleStatusWidget {
        id: status
        objectName: "manualCategoryStatus"
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        status: row.recommendation.done ? "done" : "warning"
    }
    KitText {
        id: name
        anchors { left: status.right; leftMargin: 12; right: arrow.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        wrapMode: Text.Wrap
        textStyle: TextStyles.getLightBold(16)
        text: row.recommendation.name || ""
    }
    RoundIconButton {
        id: arrow
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        codePoint: 0xE15F
        action: function() { row.tapped() }
    }
}
