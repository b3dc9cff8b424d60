import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SpywareScan

// The results page without results: the last-scan line, the no-results picture, a card
// with no hidden apps and no suspicious permissions, and "Rescan" at the bottom.
Item {
    id: page
    objectName: "EmptyResultPage"

    property SpywareScanCubit cubit: null
    property var texts: null
    property var showTutorial: null
    property var review: null
    // Opens the rescan page (a function of the navigator).
    property var openRescan: null

    component CountRow: Item {
        property string label
        width: 279
        height: 48

        KitText {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: parent.label
            textStyle: TextStyles.getDark(16)
        }

        KitText {
            objectName: "emptyResultCount"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: page.texts ? page.texts.number(0) : "0"
            textStyle: TextStyles.make(24, 700, KitColors.navy)
        }
    }

    ScanAppBar {
        id: bar
        texts: page.texts
        showTutorial: page.showTutorial
        review: page.review
    }

    Column {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; leftMargin: 20; rightMargin: 20 }
        spacing: 16

        LastScanText {
            anchors.horizontalCenter: parent.horizontalCenter
            cubit: page.cubit
            texts: page.texts
        }

        Image {
            objectName: "noResultsPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 160
            source: "qrc:/assets/images/spyware_scan/no_results.png"
            fillMode: Image.PreserveAspectFit
            verticalAlignment: Image.AlignTop
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 327
            height: counts.height + 16
            radius: 12
            color: "#FFFFFF"

            Column {
                id: counts
                anchors.centerIn: parent

                CountRow { label: page.texts ? page.texts.spywareScanHiddenAppsCountLabel : "" }
                Rectangle { width: 279; height: 2; color: "#EBEBEE" }
                CountRow { label: page.texts ? page.texts.spywareScanSuspiciousPermissionsCountLabel : "" }
            }
        }
    }

    RoundedTextButton {
        objectName: "rescanEmptyButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20; bottomMargin: 20 + ScreenLayout.bottomSpace }
        text: page.texts ? page.texts.spywareScanRescan : ""
        analyticsName: "RescanEmptyResults"
        action: page.openRescan
    }
}
