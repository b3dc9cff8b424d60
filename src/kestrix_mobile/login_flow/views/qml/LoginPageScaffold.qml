import QtQuick
import QtQuick.Controls.Basic
import Kestrix.Navigation
import Kestrix.SharedUi

// A sign-in screen: an app bar (a leading back button when `backAction` is set, the language
// button when `languageAction` is set) over a scrolling column padded 32 left and right
// (`loginScroll`).
Item {
    id: scaffold

    property var backAction: null
    property var languageAction: null
    property string languageTooltip
    // The pages' teal links, darkened as far as the white page needs.
    readonly property var linkStyle: TextStyles.readableOn(TextStyles.withColor(TextStyles.getPrimaryBold(16), "#009796"), "white")
    default property alias content: column.data
    readonly property real columnWidth: column.width

    Row {
        id: appBar
        y: ScreenLayout.topPadding
        width: parent.width
        height: 56

        ToolButton {
            objectName: "loginBackButton"
            visible: typeof scaffold.backAction === "function"
            width: 56
            height: 56
            background: null
            contentItem: KitIcon { codePoint: 0xE093; color: "#151D51" }
            onClicked: scaffold.backAction()
        }
    }
    ToolButton {
        objectName: "loginLanguageButton"
        visible: typeof scaffold.languageAction === "function"
        anchors.right: parent.right
        y: appBar.y
        width: 56
        height: 56
        background: null
        ToolTip.text: scaffold.languageTooltip
        contentItem: KitIcon { codePoint: 0xE366; color: "#151D51" }
        onClicked: scaffold.languageAction()
    }

    // The column ends the screen's bottom space above the screen's edge (clear of the bottom
    // inset), also scrolled to its end.
    Flickable {
        objectName: "loginScroll"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: Math.max(column.implicitHeight + ScreenLayout.bottomSpace, height)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: 32
            width: parent.width - 64
            height: Math.max(implicitHeight, parent.height - ScreenLayout.bottomSpace)
        }
    }
}
