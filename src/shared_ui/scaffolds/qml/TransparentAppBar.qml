import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// An app bar in the app-bar theme: the title `text` (empty when unset), `actions` at the
// end, and the back button while the navigator can pop, unless `backButtonVisible` is
// false. It covers the status bar area above its toolbar: 56 points, and one line more for a
// title that takes two lines, so that the title keeps the room of a one-line title above and
// below it. Over a coloured page top (`surfaceColor`, e.g. a purple header) the title and
// the back arrow keep the theme's colour where it reads there and turn white where it does not.
Item {
    id: bar

    property string text: ""
    property bool backButtonVisible: true
    default property alias actions: actionRow.data
    property color backgroundColor: bar.KitTheme.theme.appBarBackground
    property color foregroundColor: bar.KitTheme.theme.appBarForeground
    property var titleStyle: bar.KitTheme.theme.appBarTitleStyle
    // Room between the actions and the bar's end (the screen edge).
    property real actionsInset: 0
    // The room the bar keeps clear of its title at each end: the 56-point leading slot, or the
    // actions with their inset and a gap of 8, as buttons keep between them. A heading a page
    // draws in the bar's row keeps the same room (ChatScaffold's `headerMargin`).
    readonly property real titleMargin: Math.max(56, actionRow.width > 0 ? actionRow.width + actionsInset + 8 : 0)
    // What shows through the bar where it is not opaque; transparent: not known.
    property color surfaceColor: "transparent"
    readonly property color drawnOn: backgroundColor.a >= 1 ? backgroundColor : surfaceColor
    readonly property var shownTitleStyle: TextStyles.contrastingOn(titleStyle, drawnOn)
    readonly property color shownForeground: TextStyles.contrastingOn(TextStyles.make(24, 400, foregroundColor),
                                                                      drawnOn).color
    readonly property real toolbarHeight: 56 + (titleLine.advanceWidth > title.width ? titleLineHeight : 0)
    // A line of the title at its style's size: as tall as the tallest font it is drawn in.
    readonly property real titleLineHeight: Math.max(titleFont.height, titleLine.height)
    property Navigator navigator: null
    readonly property bool showsBackButton: backButtonVisible && navigator !== null && navigator.canPop

    implicitHeight: ScreenLayout.topPadding + toolbarHeight
    implicitWidth: parent ? parent.width : 0

    Component.onCompleted: navigator = Navigation.of(bar)

    Rectangle {
        anchors.fill: parent
        color: bar.backgroundColor
    }

    Item {
        id: toolbar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: bar.toolbarHeight

        AppBarBackButton {
            // Anchored, so that right-to-left layouts put it at the right, facing the actions.
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            visible: bar.showsBackButton
            color: bar.shownForeground
            action: function() { bar.navigator.maybePop() }
        }

        // A title too long for one line takes two, and shrinks (never below 12) where two
        // lines do not hold it: titles are never cut.
        KitText {
            id: title
            objectName: "appBarTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * bar.titleMargin
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            text: bar.text
            textStyle: bar.shownTitleStyle
        }

        FontMetrics {
            id: titleFont
            font: bar.shownTitleStyle.fontFor(bar.text)
        }
        TextMetrics {
            id: titleLine
            font: titleFont.font
            text: bar.text
        }

        Row {
            id: actionRow
            objectName: "appBarActions"
            anchors { right: parent.right; rightMargin: bar.actionsInset; verticalCenter: parent.verticalCenter }
        }
    }
}
