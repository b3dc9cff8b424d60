import QtQuick
import Kestrix.Navigation
import Kestrix.SharedUi

// A yes/no question of the scan flow's scanning page, as a dialog with corners of 20: the
// title, an optional text, a filled "Yes" that closes the dialog with true and a transparent
// "No" that closes it with false. The buttons report `analyticsPrefix` + "Yes" / "No".
Rectangle {
    id: dialog

    property string title
    property string subtitle
    property var texts: null
    property string analyticsPrefix

    implicitWidth: 327
    height: column.implicitHeight + 48
    radius: 20
    color: "#FFFFFF"

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 12

        KitText {
            objectName: dialog.objectName + "Title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDarkBold(22)
            text: dialog.title
        }
        KitText {
            width: parent.width
            visible: dialog.subtitle !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: TextStyles.getDark(16, 0.7)
            text: dialog.subtitle
        }
        Item { width: 1; height: 4 }
        OnboardingButton {
            objectName: dialog.objectName + "Yes"
            width: parent.width
            height: 56
            text: dialog.texts ? dialog.texts.onboarding2AnswerYes : ""
            analyticsName: dialog.analyticsPrefix + "Yes"
            action: function(navigator) { Navigation.of(dialog).pop(true) }
        }
        OnboardingButton {
            objectName: dialog.objectName + "No"
            outlined: true
            width: parent.width
            height: 56
            text: dialog.texts ? dialog.texts.onboarding2AnswerNo : ""
            analyticsName: dialog.analyticsPrefix + "No"
            action: function(navigator) { Navigation.of(dialog).pop(false) }
        }
    }
}
