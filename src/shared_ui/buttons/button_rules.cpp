/*
 * Passes the buttons' look and state-name decisions through to QML, turning the integer QML gives
 * into a `ButtonState`.
 */
#include "shared_ui/buttons/button_rules.h"

namespace kestrix::shared_ui {

StatefulButtonLook ButtonRules::look(int buttonState) const {
  // The cast holds because each QML enumerator carries the number of its `ButtonState` value.
  return StatefulButtonLook::of(static_cast<ButtonState>(buttonState));
}

FilledButtonLook ButtonRules::filledLook(const SharedTheme& shared, const ThemeData& theme) const {
  return FilledButtonLook::resolve(shared, theme);
}

QString ButtonRules::stateName(int buttonState) const { return buttonStateName(static_cast<ButtonState>(buttonState)); }

}  // namespace kestrix::shared_ui
