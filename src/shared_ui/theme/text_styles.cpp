#include "shared_ui/theme/text_styles.h"

#include "shared_ui/theme/kit_colors.h"

namespace kestrix::shared_ui {

double TextStyles::letterSpacingFor(double size) {
  if (size == 14.0 || size == 16.0) return -0.25;
  if (size == 18.0) return -0.42;
  if (size == 28.0) return -0.44;
  return 0.0;
}

TextStyle TextStyles::make(double size, const QColor& color, int weight) {
  TextStyle style;
  style.size = size;
  style.color = color;
  style.weight = weight;
  style.letterSpacing = letterSpacingFor(size);
  return style;
}

TextStyle TextStyles::getDarkBold(double size) { return make(size, kit_colors::navy(), 700); }

TextStyle TextStyles::getLightBold(double size) { return make(size, Qt::white, 700); }

TextStyle TextStyles::getDark(double size, double opacity) {
  return make(size, kit_colors::withAlpha(kit_colors::navy(), opacity), 400);
}

TextStyle TextStyles::getLight(double size, double opacity) {
  return make(size, kit_colors::withAlpha(Qt::white, opacity), 400);
}

TextStyle TextStyles::getPrimaryBold(double size) { return getLightBold(size).withColor(kit_colors::teal()); }

TextStyle TextStyles::getCriticalBolt() { return getDarkBold(16).withColor(kit_colors::red()); }

}  // namespace kestrix::shared_ui
