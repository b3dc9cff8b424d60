import QtQuick
import Kestrix.SharedUi
import Kestrix.Sarv

// The password line of a breach: "Encrypted password" for an md5 password, otherwise the
// label and the masked password in the critical bold style, on one line cut with an
// ellipsis.
Row {
    id: line

    property string password: ""
    property string passwordType: ""
    property var texts: null
    readonly property bool encrypted: SarvRules.isEncryptedPassword(passwordType)

    KitText {
        id: label
        objectName: "passwordLabel"
        textStyle: TextStyles.getDark(16, 0.5)
        text: line.texts ? (line.encrypted ? line.texts.sarvEncryptedPassword : line.texts.sarvPasswordLabel) : ""
    }
    KitText {
        objectName: "passwordText"
        visible: !line.encrypted
        width: Math.max(0, line.width - label.implicitWidth)
        elide: Text.ElideRight
        maximumLineCount: 1
        textStyle: TextStyles.getCriticalBolt()
        text: line.encrypted ? "" : SarvRules.maskedPassword(line.password)
    }
}
