import QtQuick
import Kestrix.SharedUi
import Kestrix.Dashboard
import Kestrix.AdBlocker
import Kestrix.Sarv
import Kestrix.SpyCamDetector
import Kestrix.SpywareScan
import Kestrix.SystemCheck

// The root page with the features' tiles, as the App shows it; `arabic` mirrors it in
// Arabic, `catalogue` gives it another language's texts, `scrolledToEnd` shows the end of
// the list (room for the bottom bar).
DashboardRootPage {
    id: page

    property bool arabic: false
    property bool scrolledToEnd: false
    property var catalogue: arabic ? l10nRtl.texts : l10n.texts

    anchors.fill: parent
    LayoutMirroring.enabled: arabic
    LayoutMirroring.childrenInherit: true
    rootCubit: galleryRootCubit
    model: galleryDashboard
    texts: catalogue
    tiles: ({ spywareScan: spywareScanTile, systemCheck: systemCheckTile, spyCamDetector: spyCamTile, sarv: sarvTile, adBlocker: adBlockerTile })

    Component {
        id: spywareScanTile
        SpywareScanArea { model: galleryScanArea; texts: page.catalogue }
    }
    Component {
        id: systemCheckTile
        SystemCheckArea { feature: gallerySystemCheck; texts: page.catalogue }
    }
    Component {
        id: spyCamTile
        SpyCamDetectorArea { texts: page.catalogue }
    }
    Component {
        id: adBlockerTile
        AdBlockerArea { screens: galleryAdBlockerOn; texts: page.catalogue }
    }
    Component {
        id: sarvTile
        SarvAreaWidget { foundCount: 3; texts: page.catalogue }
    }

    Timer {
        running: page.scrolledToEnd
        interval: 100
        onTriggered: {
            const stack = [page]
            while (stack.length > 0) {
                const item = stack.pop()
                if (item.objectName === "dashboardList") {
                    item.contentY = item.contentHeight - item.height
                    return
                }
                for (let i = 0; i < item.children.length; ++i) stack.push(item.children[i])
            }
        }
    }
}
