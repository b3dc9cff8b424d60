/*
 * Implements the TextStyles QML singleton as thin const wrappers. The get functions forward to
 * TextStyles, and the with functions forward to TextStyle's copy-and-modify methods. readableOn
 * and contrastingOn pass the style's colour, size and weight to contrast, so the chosen colour
 * suits that size and weight. Every function returns a new style and leaves its argument
 * unchanged.
 */
#include "shared_ui/theme/text_style_factory.h"

#include "shared_ui/theme/contrast.h"
#include "shared_ui/theme/text_styles.h"

namespace kestrix::shared_ui {

TextStyle TextStyleFactory::getDarkBold(double size) const { return TextStyles::getDarkBold(size); }
TextStyle TextStyleFactory::getLightBold(double size) const { return TextStyles::getLightBold(size); }
TextStyle TextStyleFactory::getDark(double size, double opacity) const { return TextStyles::getDark(size, opacity); }
TextStyle TextStyleFactory::getLight(double size, double opacity) const { return TextStyles::getLight(size, opacity); }
TextStyle TextStyleFactory::getPrimaryBold(double size) const { return TextStyles::getPrimaryBold(size); }
TextStyle TextStyleFactory::getCriticalBolt() const { return TextStyles::getCriticalBolt(); }

TextStyle TextStyleFactory::withColor(const TextStyle& style, const QColor& color) const {
  return style.withColor(color);
}

TextStyle TextStyleFactory::withWeight(const TextStyle& style, int weight) const { return style.withWeight(weight); }

TextStyle TextStyleFactory::readableOn(const TextStyle& style, const QColor& background) const {
  // The background goes in as a one-element list, the form contrast::readableColor takes; only the
  // colour of the result changes.
  return style.withColor(contrast::readableColor(style.color, {background}, style.size, style.weight));
}

TextStyle TextStyleFactory::contrastingOn(const TextStyle& style, const QColor& surface) const {
  // Only alpha 0 returns early; a partly transparent surface still goes to contrastingColor as it
  // is.
  if (surface.alpha() == 0) return style;
  return style.withColor(contrast::contrastingColor(style.color, surface, style.size, style.weight));
}

// Family, letter spacing and italic keep the TextStyle defaults, so the style is upright.
TextStyle TextStyleFactory::make(double size, int weight, const QColor& color) const {
  TextStyle style;
  style.size = size;
  style.weight = weight;
  style.color = color;
  return style;
}

}  // namespace kestrix::shared_ui
