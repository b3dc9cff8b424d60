import QtQuick
import Kestrix.SharedUi
import Kestrix.SpywareScan

// "last scan: " and the repository's last-scan text, with a small clock mark before texts
// of today; empty text before the first full scan.
Row {
    id: row
    objectName: "lastScanText"

    property SpywareScanCubit cubit: null
    property var texts: null
    readonly property string date: cubit ? cubit.lastScanDate : ""

    spacing: 4

    KitText {
        text: row.texts ? row.texts.spywareScanLastScanLabel : ""
        textStyle: TextStyles.getLight(14, 0.85)
    }

    KitIcon {
        objectName: "lastScanTodayIcon"
        visible: row.date.indexOf("today") >= 0
        anchors.verticalCenter: parent.verticalCenter
        codePoint: 0xF636
        size: 14
        color: Qt.rgba(1, 1, 1, 0.85)
    }

    KitText {
        objectName: "lastScanDate"
        text: row.date
        textStyle: TextStyles.getLight(16, 0.85)
    }
}
