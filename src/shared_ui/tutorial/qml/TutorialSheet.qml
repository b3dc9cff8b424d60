import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The frame of a feature tutorial, shown as the content of a rounded bottom sheet: from the
// top, a handle (36 x 5, 6 below the top edge, the theme's onSurface at 20 %), a close
// button 16 from the right edge that closes the sheet without a result, and the current
// step, one of `steps` (components, usually TutorialIntroStep and TutorialStep). The
// sheet's TutorialCubit counts the steps and starts on the first; it lives as long as the
// sheet. A step is made anew each time it becomes current and reaches the frame through
// its `sheet` property: `sheet.tutorial` (the cubit), `sheet.finish()` (closes with true)
// and `sheet.dismiss()` (closes without a result).
Item {
    id: sheet

    property list<Component> steps
    property var texts: null
    readonly property alias tutorial: cubit
    readonly property Item currentStep: stepLoader.item

    function close(result) {
        const navigator = Navigation.of(sheet)
        if (navigator) navigator.removeRoute(navigator.routeOf(sheet), result)
    }
    function finish() { close(true) }
    function dismiss() { close(undefined) }

    TutorialCubit {
        id: cubit
        pageCount: sheet.steps.length
    }

    Rectangle {
        objectName: "tutorialHandle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 36
        height: 5
        radius: height / 2
        color: sheet.KitTheme.theme.colorScheme.onSurface
        opacity: 0.2
    }

    Item {
        id: closeButton
        objectName: "tutorialClose"
        anchors.right: parent.right
        anchors.rightMargin: 16 - (width - 24) / 2
        y: 11
        width: 40
        height: 40

        KitIcon {
            anchors.centerIn: parent
            codePoint: 0xF7EB
            size: 24
            color: TextStyles.getDark(16).color
        }

        MouseArea {
            anchors.fill: parent
            onClicked: sheet.dismiss()
        }
    }

    Loader {
        id: stepLoader
        objectName: "tutorialStep"
        anchors { left: parent.left; right: parent.right; top: closeButton.bottom; bottom: parent.bottom }
        sourceComponent: cubit.currentPage < sheet.steps.length ? sheet.steps[cubit.currentPage] : null
        onLoaded: if (item.hasOwnProperty("sheet")) item.sheet = sheet
    }
}
