/*
 * Maps each ButtonState to its fixed opacity, press rule and image. A value outside the three
 * enumerators falls past the switch to the default look.
 */
#include "shared_ui/buttons/stateful_button_look.h"

namespace kestrix::shared_ui {

StatefulButtonLook StatefulButtonLook::of(ButtonState state) {
  switch (state) {
    case ButtonState::enabled:
      return {1.0, true, Image::None};
    case ButtonState::disabled:
      return {0.5, false, Image::DisabledImage};
    case ButtonState::progress:
      return {0.5, false, Image::ProgressIndicator};
  }
  return {};
}

}  // namespace kestrix::shared_ui
