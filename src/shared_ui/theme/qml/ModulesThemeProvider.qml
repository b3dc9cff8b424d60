import QtQuick
import Kestrix.SharedUi

// Installs the module themes for everything inside it: kit widgets below read the shared
// theme built from the theme in force where they stand (KitTheme.shared).
Item {
    KitTheme.moduleThemes: true
}
