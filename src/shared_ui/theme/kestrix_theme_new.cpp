/*
 * Builds the newer theme for one screen width. lightNew decides once whether the screen is small
 * and passes that flag both to the app bar title size and to lightTextTheme, so the two shrink
 * together. lightTextTheme starts from the framework's default text theme and overwrites the
 * listed roles with navy styles; any role it does not set keeps the framework default.
 */
#include "shared_ui/theme/kestrix_theme_new.h"

#include "shared_ui/theme/kit_colors.h"
#include "shared_ui/theme/text_styles.h"

namespace kestrix::shared_ui {
namespace {

// A default TextStyle (family Moderat, upright) with size, weight and letter spacing set and the
// colour forced to navy; letter spacing is 0 unless given.
TextStyle navyStyle(double size, int weight, double letterSpacing = 0.0) {
  TextStyle style;
  style.size = size;
  style.weight = weight;
  style.letterSpacing = letterSpacing;
  style.color = kit_colors::navy();
  return style;
}

}  // namespace

TextTheme KestrixThemeNew::lightTextTheme(bool isSmallScreen) {
  TextTheme theme = TextTheme::frameworkDefault();
  theme.displayMedium = navyStyle(16, 400);
  // Navy at 50 %, raised to the alpha that is readable on the light surfaces.
  theme.displayMedium.color = TextStyles::getDark(16, 0.5).color;
  theme.headlineLarge = navyStyle(28, 700);
  // With the small flag this is 20 px, otherwise 26 px: at a width of 390 it is 20.
  theme.headlineMedium = navyStyle(isSmallScreen ? 20 : 26, 700);
  theme.headlineSmall = navyStyle(24, 700);
  // Negative spacing tightens the 20 px titles by 0.44 px between letters.
  theme.titleLarge = navyStyle(20, 400, -0.44);
  theme.titleMedium = navyStyle(20, 700, -0.44);
  theme.titleSmall = navyStyle(18, 700);
  theme.bodyLarge = navyStyle(14, 700);
  theme.bodyMedium = navyStyle(16, 700);
  theme.bodySmall = navyStyle(12, 400);
  theme.labelLarge = navyStyle(14, 400);
  theme.labelMedium = navyStyle(16, 400);
  return theme;
}

ThemeData KestrixThemeNew::lightNew(double screenWidth) {
  using namespace kit_colors;
  // The comparison is strict: a width of exactly 400 counts as large, 399.9 as small.
  const bool isSmallScreen = screenWidth < kSmallScreenWidth;
  ThemeData theme;
  theme.scaffoldBackground = Qt::white;

  ColorScheme& scheme = theme.colorScheme;
  scheme.primary = navy();
  scheme.onPrimary = withAlpha(navy(), 0.25);
  scheme.primaryContainer = navy();
  scheme.onPrimaryContainer = QColor(Qt::white);
  scheme.secondary = teal();
  scheme.onSecondary = Qt::black;
  scheme.tertiary = purple();
  scheme.onTertiary = pale();
  scheme.error = red();
  scheme.onError = orange();
  scheme.errorContainer = amber();
  scheme.onErrorContainer = rose();

  theme.appBarBackground = Qt::transparent;
  theme.appBarForeground = navy();
  theme.appBarElevation = 0;
  theme.appBarCenterTitle = true;
  // Follows the same flag as the text theme below: 20 px on small screens, 24 px otherwise.
  theme.appBarTitleStyle = navyStyle(isSmallScreen ? 20 : 24, 700);

  theme.cardColor = pale();
  theme.cardElevation = 0;
  theme.cardRadius = 12;
  theme.bottomAppBarColor = Qt::transparent;
  theme.bottomAppBarElevation = 10;
  theme.floatingSnackBars = true;
  theme.selectedControlColor = controlBlue();
  theme.textTheme = lightTextTheme(isSmallScreen);
  return theme;
}

}  // namespace kestrix::shared_ui
