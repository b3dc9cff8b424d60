/*
 * Builds the preset looks of the rounded buttons and resolves each optional part only when it is
 * read. The accessors fall back to teal, the default 344 x 48 size, and dark bold 18 text. Each
 * preset sets only the parts it changes and leaves the rest to those fallbacks. withBackground
 * copies a look and replaces a single field.
 */
#include "shared_ui/buttons/rounded_button_style.h"

#include "shared_ui/theme/kit_colors.h"
#include "shared_ui/theme/text_styles.h"

namespace kestrix::shared_ui {
namespace {

RoundedButtonStyle::BorderSide tealBorder() { return {kit_colors::teal(), 1.0}; }

}  // namespace

QColor RoundedButtonStyle::background() const { return backgroundColor.value_or(kit_colors::teal()); }

// Size is stored as one pair, so width and height fall back together. A style with a size never
// mixes in a single default dimension.
double RoundedButtonStyle::width() const { return size ? size->width() : kDefaultWidth; }

double RoundedButtonStyle::height() const { return size ? size->height() : kDefaultHeight; }

TextStyle RoundedButtonStyle::textStyle() const { return text.value_or(TextStyles::getDarkBold(18)); }

RoundedButtonStyle RoundedButtonStyle::transparent() {
  RoundedButtonStyle style;
  style.backgroundColor = QColor(Qt::transparent);
  style.border = tealBorder();
  style.elevationValue = 0.0;
  return style;
}

// Each optional falls back on its own before the pair is built. For example, width 200 with no
// height gives 200 x 48, and an empty call gives 344 x 48 with a 1 point teal border.
RoundedButtonStyle RoundedButtonStyle::transparentText(std::optional<QColor> background,
                                                       std::optional<BorderSide> border, double fontSize,
                                                       std::optional<double> height,
                                                       std::optional<QColor> textColor,
                                                       std::optional<double> width) {
  RoundedButtonStyle style;
  style.backgroundColor = background.value_or(QColor(Qt::transparent));
  style.border = border.value_or(tealBorder());
  style.size = QSizeF(width.value_or(kDefaultWidth), height.value_or(kDefaultHeight));
  style.elevationValue = 0.0;
  // The teal label in the readable teal of the page (TextStyles::getPrimaryBold).
  style.text = textColor ? TextStyles::getDarkBold(fontSize).withColor(*textColor) : TextStyles::getPrimaryBold(fontSize);
  return style;
}

// Background and border stay unset, so background() still reports teal and the border reads as
// width 0 and transparent unless the caller adds them.
RoundedButtonStyle RoundedButtonStyle::small(const TextStyle& bodySmall) {
  RoundedButtonStyle style;
  style.size = QSizeF(120, 28);
  style.elevationValue = 0.0;
  style.text = bodySmall.withWeight(700);
  return style;
}

// Starts from transparent() so the outlined parts stay identical between the two looks. Only the
// text and the progress colour are added.
RoundedButtonStyle RoundedButtonStyle::statefulTransparent() {
  RoundedButtonStyle style = transparent();
  style.text = TextStyles::getPrimaryBold(18);
  style.progress = kit_colors::teal();
  return style;
}

RoundedButtonStyle RoundedButtonStyle::statefulPurple() {
  RoundedButtonStyle style;
  style.backgroundColor = kit_colors::purple();
  style.elevationValue = 0.0;
  style.text = TextStyles::getLightBold(18);
  style.progress = QColor(Qt::white);
  return style;
}

RoundedButtonStyle RoundedButtonStyle::withBackground(const QColor& color) const {
  RoundedButtonStyle copy = *this;
  copy.backgroundColor = color;
  return copy;
}

}  // namespace kestrix::shared_ui
