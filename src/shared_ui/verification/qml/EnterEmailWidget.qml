import QtQuick
import Kestrix.SharedUi

// An e-mail field above a stateful button, at least 136 high. The button is enabled only
// for an acceptable address (the custom validator's verdict when one is given, else the
// syntax check); a submit by button or keyboard hands the address, exactly as typed, to
// `emailCallback` (a function that may return a promise or a PendingAction) while the
// button shows progress. Texts come from `texts` (the application catalogue).
Item {
    id: widget

    property var texts: null
    property var emailCallback: null
    property var customValidator: null
    property var analyticsName: undefined
    property var buttonStyle: RoundedButtonStyles.plain
    property color fillColor: "white"
    property var hintText: undefined
    property var errorText: undefined
    property string buttonText
    property alias text: controller.text
    readonly property alias controller: controller

    implicitWidth: 344
    implicitHeight: Math.max(136, field.implicitHeight + 16 + button.implicitHeight)

    EnterEmailController {
        id: controller
        customValidator: widget.customValidator
        emailCallback: widget.emailCallback
    }

    RoundedEmailTextFormField {
        id: field
        objectName: "emailField"
        anchors { top: parent.top; left: parent.left; right: parent.right }
        text: controller.text
        fillColor: widget.fillColor
        hintText: widget.hintText !== undefined && widget.hintText !== null ? widget.hintText
                : widget.texts ? widget.texts.controlsEnterYourEmail : ""
        errorText: widget.errorText
        needValidating: controller.needValidating
        customValidator: widget.customValidator
        onChanged: function(text) { controller.text = text }
        onSubmitted: controller.submit()
    }

    RoundedStateFullButton {
        id: button
        objectName: "emailButton"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
        analyticsName: widget.analyticsName
        text: widget.buttonText
        style: widget.buttonStyle
        buttonState: controller.buttonState
        action: function(navigator) { controller.submit() }
    }
}
