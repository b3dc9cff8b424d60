import QtQuick
import Kestrix.Navigation
import Kestrix.Sarv

// The breach list as the monitor's navigation pushes it: BreachesPage over the monitor's
// screens (routeArguments.screens, a SarvScreens).
BreachesPage {
    id: page

    readonly property var screens: routeArguments.screens || null

    verifiedBreachesCount: function() { return screens.verifiedBreachesCount() }
    hasUnverifiedEmails: function() { return screens.hasUnverifiedEmails() }
    allScanned: function() { return screens.allScanned }
    loadBreaches: function() { return screens.loadBreaches() }
    fixBreaches: function(breaches) { return screens.fixBreaches(breaches) }
    openDetails: function(breach, navigator) { return screens.openDetails(page, breach) }
    firstBreachPopupShown: function() { return screens.firstBreachPopupShown() }
    setFirstBreachPopupShown: function() { screens.setFirstBreachPopupShown() }
    openEmailsList: function(mode, navigator) { return screens.openEmailsList(page, mode) }
    openHelp: function(navigator) { screens.openHelp(page) }
    back: function(navigator) { screens.leaveBreaches(page) }
}
