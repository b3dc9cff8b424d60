import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The frame of the walkthrough's pages in the new light theme: the title at the top, the
// content between, and one button at the bottom above the safe inset. A page pushed over
// another (the threats page, each feature page) has the back button above its title, which
// returns to the page before.
Rectangle {
    id: frame

    property string title
    property string buttonText
    property string buttonName
    property string analyticsName
    property var analyticOptions: undefined
    property var action: null
    default property alias content: body.data

    KitTheme.theme: KitThemes.lightNew(width)
    color: KitTheme.theme.scaffoldBackground

    TransparentAppBar {
        id: bar
        objectName: frame.objectName + "AppBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    KitText {
        id: heading
        objectName: frame.objectName + "Title"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24
                  topMargin: bar.showsBackButton ? bar.height : ScreenLayout.topPadding + 24 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: TextStyles.getDarkBold(24)
        text: frame.title
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: button.top
                  leftMargin: 16; rightMargin: 16; topMargin: 16; bottomMargin: 16 }
    }

    RoundedTextButton {
        id: button
        objectName: frame.buttonName
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16
                  bottomMargin: ScreenLayout.bottomSpace + 16 }
        analyticsName: frame.analyticsName
        analyticOptions: frame.analyticOptions
        style: RoundedButtonStyles.make({ background: "#483FDD", textStyle: TextStyles.getLightBold(18) })
        text: frame.buttonText
        action: frame.action
    }
}
