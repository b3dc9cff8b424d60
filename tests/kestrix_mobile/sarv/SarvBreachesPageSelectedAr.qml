import QtQuick

// The breach list in selection mode with every breach chosen, mirrored in Arabic.
SarvBreachesPageSelected {
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    texts: l10nRtl.texts
}
