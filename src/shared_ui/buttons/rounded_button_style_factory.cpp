/*
 * Turns QML option objects into RoundedButtonStyle values. The helpers read one named property
 * each and treat a property that is missing, undefined or null, or an options value that is not an
 * object, as unset. The invokables pass those optionals to the style's presets or fill a fresh
 * style field by field.
 */
#include "shared_ui/buttons/rounded_button_style_factory.h"

namespace kestrix::shared_ui {
namespace {

bool has(const QJSValue& options, const char* name) {
  if (!options.isObject()) return false;
  const QJSValue value = options.property(QLatin1String(name));
  return !value.isUndefined() && !value.isNull();
}

std::optional<double> number(const QJSValue& options, const char* name) {
  if (!has(options, name)) return std::nullopt;
  // A value that is set but not numeric converts to NaN and is still returned as set.
  return options.property(QLatin1String(name)).toNumber();
}

std::optional<QColor> color(const QJSValue& options, const char* name) {
  if (!has(options, name)) return std::nullopt;
  // A value that does not convert to QColor yields an invalid QColor, which still counts as set.
  return options.property(QLatin1String(name)).toVariant().value<QColor>();
}

// A border exists only when borderColor is given. borderWidth alone is ignored, and a missing
// width defaults to 1.
std::optional<RoundedButtonStyle::BorderSide> border(const QJSValue& options) {
  const std::optional<QColor> borderColor = color(options, "borderColor");
  if (!borderColor) return std::nullopt;
  return RoundedButtonStyle::BorderSide{*borderColor, number(options, "borderWidth").value_or(1.0)};
}

}  // namespace

RoundedButtonStyle RoundedButtonStyleFactory::transparentText(const QJSValue& options) const {
  return RoundedButtonStyle::transparentText(color(options, "background"), border(options),
                                             number(options, "fontSize").value_or(18.0), number(options, "height"),
                                             color(options, "textColor"), number(options, "width"));
}

RoundedButtonStyle RoundedButtonStyleFactory::small(const TextStyle& bodySmall) const {
  return RoundedButtonStyle::small(bodySmall);
}

RoundedButtonStyle RoundedButtonStyleFactory::withBackground(const RoundedButtonStyle& style,
                                                             const QColor& background) const {
  return style.withBackground(background);
}

RoundedButtonStyle RoundedButtonStyleFactory::make(const QJSValue& options) const {
  RoundedButtonStyle style;
  style.backgroundColor = color(options, "background");
  const std::optional<double> width = number(options, "width");
  const std::optional<double> height = number(options, "height");
  // Size needs both numbers. For example, width 200 alone leaves size unset, so the look reads 344
  // x 48.
  if (width && height) style.size = QSizeF(*width, *height);
  style.border = border(options);
  style.elevationValue = number(options, "elevation");
  // A textStyle value that does not hold a TextStyle yields a default-constructed one.
  if (has(options, "textStyle")) style.text = options.property(QStringLiteral("textStyle")).toVariant().value<TextStyle>();
  style.progress = color(options, "progressColor");
  return style;
}

}  // namespace kestrix::shared_ui
