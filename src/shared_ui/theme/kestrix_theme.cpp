/*
 * Builds the base ThemeData on each call, starting from a default-constructed value. It fills the
 * colour scheme from kit_colors, then sets the app bar, card, bottom app bar, snack bar and
 * control settings. Last, it changes three text-theme entries.
 */
#include "shared_ui/theme/kestrix_theme.h"

#include "shared_ui/theme/kit_colors.h"
#include "shared_ui/theme/text_styles.h"

namespace kestrix::shared_ui {

ThemeData KestrixTheme::light() {
  using namespace kit_colors;
  ThemeData theme;
  theme.scaffoldBackground = Qt::transparent;

  ColorScheme& scheme = theme.colorScheme;
  scheme.primary = basePrimary();
  scheme.onPrimary = withAlpha(Qt::white, 0.25);
  scheme.primaryContainer = Qt::white;
  scheme.secondary = baseSecondary();
  scheme.onSecondary = Qt::black;
  // Roles the base theme leaves open take the light scheme's derivation.
  scheme.tertiary = baseSecondary();
  scheme.onTertiary = white21();
  scheme.error = baseError();
  scheme.onError = Qt::white;
  scheme.errorContainer = baseError();
  scheme.onErrorContainer = red();

  theme.appBarBackground = Qt::transparent;
  theme.appBarForeground = Qt::white;
  theme.appBarElevation = 0;
  theme.appBarCenterTitle = true;
  theme.appBarTitleSpacing = 0.0;
  theme.appBarTitleStyle = TextStyles::getLightBold(28);

  theme.cardColor = white21();
  theme.cardElevation = 0;
  theme.cardRadius = 12;
  theme.bottomAppBarColor = Qt::transparent;
  theme.bottomAppBarElevation = 10;
  theme.floatingSnackBars = true;
  theme.selectedControlColor = controlBlue();

  // Starts from a default TextStyle (family Moderat, no letter spacing, upright), so only size,
  // weight and colour differ from those defaults.
  TextStyle displayLarge;
  displayLarge.size = 28;
  displayLarge.weight = 700;
  displayLarge.color = Qt::black;
  theme.textTheme.displayLarge = displayLarge;
  // Copies the entry ThemeData already holds and changes only size and italic, so its family,
  // weight and colour stay as ThemeData set them.
  TextStyle titleLarge = theme.textTheme.titleLarge;
  titleLarge.size = 36;
  titleLarge.italic = true;
  theme.textTheme.titleLarge = titleLarge;
  theme.textTheme.bodyMedium = TextStyles::getLightBold(16);
  return theme;
}

}  // namespace kestrix::shared_ui
