#include "shared_ui/theme/text_styles.h"

#include "shared_ui/theme/contrast.h"
#include "shared_ui/theme/kit_colors.h"

namespace kestrix::shared_ui {

double TextStyles::letterSpacingFor(double size) {
  if (size == 14.0 || size == 16.0) return -0.25;
  if (size == 18.0) return -0.42;
  if (size == 28.0) return -0.44;
  return 0.0;
}

const QList<QColor>& TextStyles::lightSurfaces() {
  static const QList<QColor> surfaces{Qt::white, kit_colors::pale(), kit_colors::sheet()};
  return surfaces;
}

const QList<QColor>& TextStyles::darkSurfaces() {
  static const QList<QColor> surfaces{kit_colors::settingsIndigo(), kit_colors::gradientEnd(), kit_colors::purple()};
  return surfaces;
}

TextStyle TextStyles::make(double size, const QColor& color, int weight, const QList<QColor>& surfaces) {
  TextStyle style;
  style.size = size;
  style.color = contrast::readableColor(color, surfaces, size, weight);
  style.weight = weight;
  style.letterSpacing = letterSpacingFor(size);
  return style;
}

TextStyle TextStyles::getDarkBold(double size) { return make(size, kit_colors::navy(), 700, lightSurfaces()); }

TextStyle TextStyles::getLightBold(double size) { return make(size, Qt::white, 700, darkSurfaces()); }

TextStyle TextStyles::getDark(double size, double opacity) {
  return make(size, kit_colors::withAlpha(kit_colors::navy(), opacity), 400, lightSurfaces());
}

TextStyle TextStyles::getLight(double size, double opacity) {
  return make(size, kit_colors::withAlpha(Qt::white, opacity), 400, darkSurfaces());
}

TextStyle TextStyles::getPrimaryBold(double size) { return make(size, kit_colors::teal(), 700, darkSurfaces()); }

TextStyle TextStyles::getCriticalBolt() { return make(16, kit_colors::red(), 700, lightSurfaces()); }

}  // namespace kestrix::shared_ui
