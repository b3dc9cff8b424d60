import QtQuick
import Kestrix.SharedUi

// The kit's single-line input: a filled pill (corner radius 50) with centred text in dark
// 16, at full strength focused or not, so typed text never reads as the lighter hint
// (black at 60 %) that stands in an empty field. The validator runs on every change;
// its error, else `errorText`, shows under the pill in amber (lightened as far as
// `errorBackground`, the page behind it, needs) with an amber outline. The
// keyboard's done action drops the focus and then emits `submitted`; a press outside the
// field drops the focus only. `text` is the field's content (the owner's to set and read).
// Specialisations set `validator` (text to an error text or undefined), `westernDigits`,
// `spacing`, `inputMethodHints` and `echoMode` (password fields).
Item {
    id: field

    property alias text: input.text
    property string hintText
    property var errorText: undefined
    property color fillColor: "white"
    property int maximumLength: 0
    property int inputMethodHints: Qt.ImhNone
    property int echoMode: TextInput.Normal
    property color borderColor: "transparent"
    property real borderWidth: 0
    property bool spacing: false
    property bool westernDigits: false
    property var validator: function(text) { return undefined }
    readonly property var validationError: validator(input.text)
    readonly property var shownError: validationError !== undefined && validationError !== null ? validationError
                                                                                                 : errorText
    readonly property bool hasError: shownError !== undefined && shownError !== null
    readonly property bool isFocused: input.activeFocus
    readonly property color amber: KitColors.amber
    // The kit's forms stand on the purple page; its lighter end is the harder one to read on.
    property color errorBackground: "#7249CE"

    signal edited(string text)
    signal submitted()

    implicitWidth: 344
    implicitHeight: pill.height + (hasError ? errorLabel.implicitHeight + 8 : 0)

    function focusField() { input.forceActiveFocus() }

    Rectangle {
        id: pill
        width: parent.width
        height: 48
        radius: 50
        color: field.fillColor
        border.width: field.hasError ? 1 : field.borderWidth
        border.color: field.hasError ? field.amber : field.borderColor

        TextInput {
            id: input
            objectName: "fieldInput"
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: TextInput.AlignHCenter
            enabled: field.enabled
            clip: true
            inputMethodHints: field.inputMethodHints
            echoMode: field.echoMode
            font: TextStyles.getDark(16).fontFor(text)
            color: TextStyles.getDark(16).color
            selectByMouse: true
            validator: FormattingValidator {
                westernDigits: field.westernDigits
                spacing: field.spacing
                maximumLength: field.maximumLength
            }
            onTextEdited: field.edited(text)
            onAccepted: {
                input.focus = false
                field.submitted()
            }
        }

        KitText {
            objectName: "fieldHint"
            anchors.centerIn: parent
            visible: input.text.length === 0
            text: field.hintText
            textStyle: TextStyles.withColor(TextStyles.getDark(16), Qt.rgba(0, 0, 0, 0.6))
        }
    }

    KitText {
        id: errorLabel
        objectName: "fieldError"
        anchors.top: pill.bottom
        anchors.topMargin: 8
        width: parent.width
        visible: field.hasError
        text: field.hasError ? field.shownError : ""
        textStyle: TextStyles.readableOn(TextStyles.withColor(TextStyles.getDark(16), field.amber), field.errorBackground)
        wrapMode: Text.Wrap
        maximumLineCount: 10
        horizontalAlignment: Text.AlignHCenter
    }

    FocusReleaser {
        target: input
    }
}
