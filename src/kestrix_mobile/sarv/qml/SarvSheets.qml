import QtQuick
import Kestrix.Sarv

// The sheets the monitor's navigation shows from C++, as components that carry their texts:
// the tutorial with and without its "Check for breaches" button.
QtObject {
    id: sheets

    property var screens: null

    property Component tutorialWithButton: Component {
        RootTutorialPageDB { texts: sheets.screens ? sheets.screens.texts : null; openFeaturePageButton: true }
    }
    property Component tutorialWithoutButton: Component {
        RootTutorialPageDB { texts: sheets.screens ? sheets.screens.texts : null; openFeaturePageButton: false }
    }
}
