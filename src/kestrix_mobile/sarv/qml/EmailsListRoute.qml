import QtQuick
import Kestrix.Sarv
import "pending.js" as Pending

// "My emails" as the monitor's navigation pushes it: EmailsListPage over the monitor's
// screens (routeArguments.screens, a SarvScreens). The rows and the note of a list that could
// not be loaded follow every change of the monitor; an accepted address clears the input and
// opens its result page.
EmailsListPage {
    id: page

    readonly property var screens: routeArguments.screens || null

    rows: screens ? screens.emailRows : []
    notVerifiedEmails: screens ? screens.notVerifiedEmails() : []
    loadFailed: screens ? screens.listLoadFailed : false
    reload: function() { return screens.reloadEmails() }
    validate: function(text) { return screens.emailInputError(text) }
    addEmail: function(email) {
        page.errorText = undefined
        const pending = screens.addEmail(email)
        Pending.whenDone(pending, page, function(result) {
            if (!result) return
            if (result.refusal) { page.errorText = result.refusal; return }
            page.emailInput.text = ""
            screens.openAddedAddress(page, result.id)
        })
        return pending
    }
    verify: function(row, navigator) { screens.verify(page, row.id) }
    remove: function(row) { return screens.remove(row.id) }
    openHelp: function(navigator) { screens.openHelp(page) }

    Connections {
        target: page.emailInput.controller
        function onTextChanged() { page.errorText = undefined }
    }
}
