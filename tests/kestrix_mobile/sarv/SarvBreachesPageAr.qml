import QtQuick

// The breach list in Arabic, mirrored.
SarvBreachesPage {
    texts: l10nRtl.texts
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
}
