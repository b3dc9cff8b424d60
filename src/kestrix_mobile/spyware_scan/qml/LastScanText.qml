import QtQuick
import Kestrix.SharedUi
import Kestrix.SpywareScan

// "last scan: " and when it was, in the user's language ("today, HH:mm" or "N days ago"),
// with a small clock mark before a scan of today; empty before the first full scan.
Row {
    id: row
    objectName: "lastScanText"

    property SpywareScanCubit cubit: null
    property var texts: null
    readonly property int daysAgo: cubit ? cubit.lastScanDaysAgo : -1
    readonly property string date: !texts || daysAgo < 0 ? ""
                                   : daysAgo === 0 ? texts.spywareScanLastScanToday(texts.digits(cubit.lastScanTime))
                                   : texts.spywareScanLastScanDaysAgo(daysAgo)

    spacing: 4

    KitText {
        text: row.texts ? row.texts.spywareScanLastScanLabel : ""
        textStyle: TextStyles.getLight(14, 0.85)
    }

    KitIcon {
        objectName: "lastScanTodayIcon"
        visible: row.daysAgo === 0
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
