#pragma once

#include "shared_ui/theme/text_theme.h"
#include "shared_ui/theme/theme_data.h"

namespace kestrix::shared_ui {

// The newer theme of the onboarding, activation, dashboard, support and review screens:
// navy text and primary, teal secondary, purple tertiary, red errors, white scaffold.
class KestrixThemeNew {
 public:
  // Screens narrower than this many logical pixels count as small.
  static constexpr double kSmallScreenWidth = 400.0;

  // A new value for a screen `screenWidth` logical pixels wide.
  static ThemeData lightNew(double screenWidth);

  // The text theme of the newer theme, all navy unless its table says otherwise.
  static TextTheme lightTextTheme(bool isSmallScreen);
};

}  // namespace kestrix::shared_ui
