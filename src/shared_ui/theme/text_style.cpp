#include "shared_ui/theme/text_style.h"

#include <cmath>

namespace kestrix::shared_ui {

QFont TextStyle::font() const {
  QFont result(family);
  // Qt draws pixel sizes as whole numbers; the styles of the system use whole sizes.
  result.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  result.setWeight(static_cast<QFont::Weight>(weight));
  result.setItalic(italic);
  result.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  return result;
}

TextStyle TextStyle::withColor(const QColor& newColor) const {
  TextStyle copy = *this;
  copy.color = newColor;
  return copy;
}

TextStyle TextStyle::withWeight(int newWeight) const {
  TextStyle copy = *this;
  copy.weight = newWeight;
  return copy;
}

}  // namespace kestrix::shared_ui
