#pragma once

#include "shared_ui/theme/theme_data.h"

namespace kestrix::shared_ui {

// The base theme of the application (the router application's theme): purple primary,
// transparent scaffold and app bars over the gradient pages, translucent white cards.
class KestrixTheme {
 public:
  // A new value on every call.
  static ThemeData light();
};

}  // namespace kestrix::shared_ui
