import QtQuick
import Kestrix.SharedUi

// The entry of a 4-character verification code: the spaced code field (155 wide, disabled
// while a code is checked, amber outline after a wrong code or a failure) over a status
// line (spinner, wrong-code message or the failure's text). The fourth character starts
// the check by `verifier` (a CodeVerifier QObject) or else `verifyCallback` (code to true
// or false, or a promise or PendingAction of it).
Column {
    id: widget

    property var texts: null
    property var verifier: null
    property var verifyCallback: null
    property alias text: field.text
    readonly property alias controller: controller
    readonly property bool showsError: controller.codeState === VerifyCodeState.CodeNotValid
                                       || controller.codeState === VerifyCodeState.CodeValidationError

    spacing: 8

    VerifyCodeController {
        id: controller
        verifier: widget.verifier
        verifyCallback: widget.verifyCallback
    }

    RoundedCodeTextFormField {
        id: field
        objectName: "codeField"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 155
        hintText: "X X X X"
        fillColor: KitColors.pale
        inputMethodHints: Qt.ImhPreferUppercase | Qt.ImhNoPredictiveText
        enabled: controller.codeState !== VerifyCodeState.CodeValidating
        borderWidth: widget.showsError ? 1 : 0
        borderColor: widget.showsError ? KitColors.amber : "transparent"
        onCodeChanged: function(text) { controller.codeChanged(text) }
    }

    Item {
        objectName: "codeStatus"
        anchors.horizontalCenter: parent.horizontalCenter
        width: widget.width
        height: Math.max(spinner.visible ? spinner.height : 0, message.visible ? message.implicitHeight : 0)

        ProgressWidget {
            id: spinner
            objectName: "codeSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: controller.codeState === VerifyCodeState.CodeValidating
            radius: 8
        }

        KitText {
            id: message
            objectName: "codeMessage"
            width: parent.width
            visible: widget.showsError
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            // In white: amber text is not readable on the purple page; the amber outline of
            // the field marks the error.
            textStyle: TextStyles.getLight(16)
            text: controller.codeState === VerifyCodeState.CodeNotValid
                  ? (widget.texts ? widget.texts.controlsCodeNotCorrect : "")
                  : controller.errorText
        }
    }
}
