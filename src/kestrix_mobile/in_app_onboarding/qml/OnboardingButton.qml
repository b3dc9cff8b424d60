import QtQuick
import Kestrix.SharedUi

// The questionnaire's main button: purple with white text; `outlined` makes it the
// transparent one with a purple border.
RoundedTextButton {
    property bool outlined: false
    style: outlined ? RoundedButtonStyles.make({ background: "transparent", borderColor: "#FF483FDD", borderWidth: 2,
                                                 elevation: 0, textStyle: TextStyles.getDarkBold(18) })
                    : RoundedButtonStyles.make({ background: "#483FDD", textStyle: TextStyles.getLightBold(18) })
}
