import QtQuick

// The breach cards in Arabic, mirrored.
SarvBreachCards {
    texts: l10nRtl.texts
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
}
