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

QFont TextStyle::fontFor(const QString& text) const {
  QFont result = font();
  if (!hasJoiningScript(text)) return result;
  result.setLetterSpacing(QFont::AbsoluteSpacing, 0.0);
  // The Arabic fallback has no face lighter than regular; asked for one, the light face
  // of the family (without Arabic letters) split words between two fonts.
  if (weight < QFont::Normal) result.setWeight(QFont::Normal);
  return result;
}

bool TextStyle::hasJoiningScript(const QString& text) {
  for (const char32_t letter : text.toUcs4()) {
    switch (QChar::script(letter)) {
      case QChar::Script_Arabic:
      case QChar::Script_Syriac:
      case QChar::Script_Nko:
      case QChar::Script_Mongolian:
      case QChar::Script_Mandaic:
      case QChar::Script_Adlam:
      case QChar::Script_HanifiRohingya:
        return true;
      default:
        break;
    }
  }
  return false;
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
