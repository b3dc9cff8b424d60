import QtQuick
import Kestrix.SharedUi
import Kestrix.Sarv

// The password line of a breach: "Encrypted password" for an md5 password, otherwise the
// label and the masked password in the critical bold style; nothing for a breach without a
// password. The password's characters read whole: shrunk to fit beside the label or, wider
// than that even at the smallest size (one character can be drawn as many), broken over lines.
Row {
    id: line

    property string password: ""
    property string passwordType: ""
    property var texts: null
    readonly property var shown: SarvRules.passwordLine(password, passwordType)

    visible: shown.labelKey !== undefined

    KitText {
        id: label
        objectName: "passwordLabel"
        textStyle: TextStyles.getDark(16, 0.7)
        text: line.texts && line.visible ? line.texts[line.shown.labelKey] : ""
    }
    FitText {
        objectName: "passwordText"
        visible: text !== ""
        width: Math.max(0, line.width - label.implicitWidth)
        textStyle: TextStyles.getCriticalBolt()
        text: line.shown.value || ""
    }
}
