import QtQuick

// The long values in Arabic, mirrored.
SarvLongValues {
    texts: l10nRtl.texts
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
}
