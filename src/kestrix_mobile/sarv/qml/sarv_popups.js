.pragma library
.import Kestrix.Navigation 1.0 as Nav
.import Kestrix.SharedUi 1.0 as Kit

// The breach monitor's popups over the kit's image dialogs. Each answers the dialog's route
// (its completed signal tells when it has closed) or null when `context` is in no navigator.

function closeDialog(dialog) {
    const navigator = Nav.Navigation.of(dialog)
    if (navigator) navigator.removeRoute(navigator.routeOf(dialog))
}

function showHandsPopup(context, texts, title, subtitle, buttonText, popupName) {
    return Kit.Dialogs.showImageTextDialog(context, "assets/images/dashboard/hands.png", buttonText, popupName,
                                           closeDialog, subtitle, title, Kit.TextStyles.getDark(16, 0.7))
}

// "Boom! You've just fixed your first data breach."
function showFirstBreachPopup(context, texts) {
    return showHandsPopup(context, texts, texts.sarvFirstBreachTitle, texts.sarvFirstBreachSubtitle,
                          texts.sarvFirstBreachButton, "FirstBreachSarv")
}

// The first-breach popup once per installation, for a breach the service has marked fixed:
// unless `shown()`, it shows, and once it has closed `recordShown()` records that it was.
// Calls `then()` after that, at once when no popup shows.
function showFirstBreachPopupIfNeed(context, texts, shown, recordShown, then) {
    const popup = shown() ? null : showFirstBreachPopup(context, texts)
    if (!popup) { then(); return }
    popup.whenCompleted(context, function() {
        recordShown()
        then()
    })
}

// "Well done! All your data breaches are fixed."
function showAllDonePopup(context, texts) {
    return showHandsPopup(context, texts, texts.sarvAllDoneTitle, texts.sarvAllDoneSubtitle,
                          texts.sarvAllDoneButton, "AllDoneSarv")
}

// The confirmation before an address stops being monitored; `remove` (a function answering
// a promise or a PendingAction) runs while the button shows progress, then the popup closes.
function showStopMonitoringPopup(context, texts, email, remove) {
    return Kit.Dialogs.showImageStatefullTextDialog(context, texts.sarvRemoveButton, function(dialog) {
        const done = function() { closeDialog(dialog) }
        const pending = remove()
        if (pending && typeof pending.then === "function") return pending.then(done, done)
        if (pending && pending.settled !== undefined) {
            pending.whenSettled(dialog, done)
            return pending
        }
        done()
    }, texts.sarvStopMonitoringSubtitle(email), texts.sarvStopMonitoringTitle)
}
