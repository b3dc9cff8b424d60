import QtQuick

// The long values in German.
SarvLongValues {
    texts: l10nByLanguage.de.texts
}
