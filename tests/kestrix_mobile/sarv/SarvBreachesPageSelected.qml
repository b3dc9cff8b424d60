import QtQuick

// The breach list in selection mode with every breach chosen, as the select-mode sheet's
// "Select all" leaves it: the fix sheet with "Mark as fixed" stands at the bottom.
SarvBreachesPage {
    id: page

    Component.onCompleted: Qt.callLater(function() {
        for (let i = 0; i < page.resources.length; ++i) {
            const model = page.resources[i]
            if (typeof model.answer === "function" && typeof model.toggle === "function") model.answer(2)
        }
    })
}
