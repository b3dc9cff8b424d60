/*
 * Names a button state for text output: "ButtonState." followed by the value's name.
 */
#include "shared_ui/buttons/button_state.h"

namespace kestrix::shared_ui {

QString buttonStateName(ButtonState state) {
  switch (state) {
    case ButtonState::enabled:
      return QStringLiteral("ButtonState.enabled");
    case ButtonState::disabled:
      return QStringLiteral("ButtonState.disabled");
    case ButtonState::progress:
      return QStringLiteral("ButtonState.progress");
  }
  // Reached only for a number outside the three states, which gives an empty string.
  return {};
}

}  // namespace kestrix::shared_ui
