import QtQuick
import Kestrix.SharedUi

// A step title: dark bold 26, centred, as wide as its column.
KitText {
    width: parent ? parent.width : implicitWidth
    textStyle: TextStyles.getDarkBold(26)
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
