import QtQuick
import QtWebEngine

// A suspicious device's own web page, embedded in its sheet. It shows that device only: every
// navigation (links, redirects, scripts, frames) to another origin than the page it was opened
// on is refused, and a page's request for a new window opens nothing. The sheet loads this
// file only when it opens, so the web engine costs nothing before a device's page is shown.
WebEngineView {
    id: web
    objectName: "spyCamDevicePage"

    // "http://" followed by the device's address, and the port it was probed on unless that is 80.
    property url deviceUrl

    function originOf(address) {
        const parsed = new URL(address.toString())
        return parsed.protocol + "//" + parsed.host
    }

    url: deviceUrl

    onNavigationRequested: function(request) {
        if (originOf(request.url) !== originOf(web.deviceUrl)) request.reject()
    }
}
