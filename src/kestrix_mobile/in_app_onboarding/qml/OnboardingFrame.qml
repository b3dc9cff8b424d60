import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// The frame of the questionnaire's pages in the new light theme: a centred title bar 80
// high without a back button, the page's content, and its bottom area (buttons) above the
// safe inset.
Rectangle {
    id: frame

    property string title
    default property alias content: body.data
    property alias footerContent: footer.data
    property real footerHeight: 96

    KitTheme.theme: KitThemes.lightNew(width)
    color: KitTheme.theme.scaffoldBackground

    Item {
        id: titleBar
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: ScreenLayout.topPadding }
        height: Math.max(80, heading.implicitHeight + 16)
        visible: frame.title !== ""
        KitText {
            id: heading
            objectName: frame.objectName + "Title"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 20 }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDarkBold(22)
            text: frame.title
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: titleBar.bottom; bottom: footer.top }
    }

    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: ScreenLayout.bottomSpace }
        height: frame.footerHeight
    }
}
