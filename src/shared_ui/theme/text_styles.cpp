#include "shared_ui/theme/text_styles.h"

#include <map>
#include <tuple>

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
  // Every text binding asks for its style, and raising a faint colour to a readable one takes up
  // to 200 contrast checks: the answer is kept per colour, size, weight and surface list (one of
  // the two constant lists above, told apart by address).
  using Key = std::tuple<QRgb, double, int, const QList<QColor>*>;
  thread_local std::map<Key, QColor> readable;
  const Key key{color.rgba(), size, weight, &surfaces};
  auto found = readable.find(key);
  if (found == readable.end()) {
    found = readable.emplace(key, contrast::readableColor(color, surfaces, size, weight)).first;
  }
  TextStyle style;
  style.size = size;
  style.color = found->second;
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
