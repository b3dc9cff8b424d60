import QtQuick

// The breach cards in the language whose chip labels are the longest.
SarvBreachCards {
    texts: l10nByLanguage.es.texts
}
