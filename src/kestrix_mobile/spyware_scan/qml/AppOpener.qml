import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi
import Kestrix.SpywareScan

// What tapping a detected app does, by its class: the dangerous, parental or suspicious
// detail page (routes "DangerousAppDetails", "ParentalAppDetails", "SuspiciousAppDetails",
// arguments appName and appPackage), un-ignoring an ignored app, nothing for an ordinary
// one. open() answers the route, the pending un-ignore, or null.
QtObject {
    id: opener

    property SpywareScanCubit cubit: null
    property var texts: null

    readonly property Component dangerousPage: Component {
        AppDetailsPage { cubit: opener.cubit; texts: opener.texts; parental: false }
    }
    readonly property Component parentalPage: Component {
        AppDetailsPage { cubit: opener.cubit; texts: opener.texts; parental: true }
    }
    readonly property Component suspiciousPage: Component {
        SuspiciousAppDetailsPage { cubit: opener.cubit; texts: opener.texts }
    }

    function open(navigator, app) {
        const args = { appName: app.name, appPackage: app.bundleId }
        switch (app.type) {
        case "dangerous": return navigator.pushPage(dangerousPage, "DangerousAppDetails", args)
        case "parentalControl": return navigator.pushPage(parentalPage, "ParentalAppDetails", args)
        case "suspicious": return navigator.pushPage(suspiciousPage, "SuspiciousAppDetails", args)
        case "ignoreList": return cubit.unIgnoreApp(app.bundleId)
        }
        return null
    }
}
