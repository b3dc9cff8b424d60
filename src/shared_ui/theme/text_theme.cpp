/*
 * Builds the fallback text theme: fifteen roles, each black text in the given family with its own
 * size, weight, letter spacing and one of two alphas.
 */
#include "shared_ui/theme/text_theme.h"

#include "shared_ui/theme/kit_colors.h"

namespace kestrix::shared_ui {
namespace {

// Only the colour is derived, as black at `alpha`; e.g. alpha 0.87 gives black at 87 % opacity,
// and any TextStyle field not set here keeps its default.
TextStyle role(const QString& family, double size, int weight, double alpha, double spacing) {
  TextStyle style;
  style.family = family;
  style.size = size;
  style.weight = weight;
  style.letterSpacing = spacing;
  style.color = kit_colors::withAlpha(Qt::black, alpha);
  return style;
}

}  // namespace

TextTheme TextTheme::frameworkDefault(const QString& family) {
  // dim goes to the three display roles, headline large and medium, and body small; strong goes to
  // every other role.
  constexpr double dim = 0.54;
  constexpr double strong = 0.87;
  TextTheme theme;
  theme.displayLarge = role(family, 96, 300, dim, -1.5);
  theme.displayMedium = role(family, 60, 300, dim, -0.5);
  theme.displaySmall = role(family, 48, 400, dim, 0.0);
  theme.headlineLarge = role(family, 40, 400, dim, 0.25);
  theme.headlineMedium = role(family, 34, 400, dim, 0.25);
  theme.headlineSmall = role(family, 24, 400, strong, 0.0);
  theme.titleLarge = role(family, 20, 500, strong, 0.15);
  theme.titleMedium = role(family, 16, 400, strong, 0.15);
  theme.titleSmall = role(family, 14, 500, strong, 0.1);
  theme.bodyLarge = role(family, 16, 400, strong, 0.5);
  theme.bodyMedium = role(family, 14, 400, strong, 0.25);
  theme.bodySmall = role(family, 12, 400, dim, 0.4);
  theme.labelLarge = role(family, 14, 500, strong, 1.25);
  theme.labelMedium = role(family, 12, 400, strong, 1.5);
  theme.labelSmall = role(family, 10, 400, strong, 1.5);
  return theme;
}

}  // namespace kestrix::shared_ui
