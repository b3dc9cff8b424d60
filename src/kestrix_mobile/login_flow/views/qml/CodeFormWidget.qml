import QtQuick
import QtQuick.Controls.Basic
import Kestrix.SharedUi
import Kestrix.LoginFlow

// Four one-digit boxes (CodeFormModel): typing moves on, backspace in an empty box goes
// back, a paste fills the boxes from where it went in, four digits call `codeEnteredAction`
// (typed in any digits the App reads, shown and handed on as Western digits).
// With an error (`isCodeValid` false) and four digits the boxes turn red and "Please enter a
// valid code." shows.
Column {
    id: widget
    objectName: "CodeFormWidget"

    property bool isCodeValid: true
    property var texts: null
    property var codeEnteredAction: null

    readonly property color red: "#ED5F59"
    readonly property color navy: "#151D51"

    width: parent ? parent.width : 0

    CodeFormModel {
        id: codeModel
        isCodeValid: widget.isCodeValid
        onCodeEntered: function(code) { if (typeof widget.codeEnteredAction === "function") widget.codeEnteredAction(code) }
        onFocusRequested: function(index) {
            if (index < 0) {
                for (let i = 0; i < boxes.count; ++i) boxes.itemAt(i).focus = false
                widget.forceActiveFocus()
            } else {
                boxes.itemAt(index).forceActiveFocus()
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        // Digits read left to right in every language.
        LayoutMirroring.enabled: false

        Repeater {
            id: boxes
            model: 4
            delegate: TextField {
                objectName: "codeBox" + index
                width: 64
                height: 64
                leftInset: 4
                rightInset: 4
                topInset: 4
                bottomInset: 4
                padding: 0
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhDigitsOnly
                font: TextStyles.getDarkBold(32).fontFor(text)
                color: widget.navy
                cursorDelegate: Rectangle { width: 2; height: 36; color: widget.navy; visible: parent.activeFocus }
                // Shown in the language's digits, as every number on the page; read as Western.
                text: widget.texts ? widget.texts.digits(codeModel.digits[index]) : codeModel.digits[index]
                onTextEdited: codeModel.edited(index, text)
                onActiveFocusChanged: if (activeFocus) selectAll()
                Keys.onPressed: function(event) {
                    if (event.key === Qt.Key_Backspace && text === "") codeModel.backspace(index)
                }
                background: Rectangle {
                    radius: 4
                    color: codeModel.showsError ? Qt.rgba(0xED / 255, 0x5F / 255, 0x59 / 255, 0.1) : "#F2F2FB"
                    border.width: codeModel.showsError || parent.activeFocus ? 2 : 0
                    border.color: codeModel.showsError ? widget.red : widget.navy
                }
            }
        }
    }

    KitText {
        objectName: "codeError"
        topPadding: 10
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        opacity: codeModel.showsError ? 1 : 0
        text: widget.texts ? widget.texts.loginEnterValidCode : ""
        textStyle: TextStyles.readableOn(TextStyles.make(16, 400, widget.red), "white")
    }
}
