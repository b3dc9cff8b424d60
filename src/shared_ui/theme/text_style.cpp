#include "shared_ui/theme/text_style.h"

#include <QFontMetricsF>
#include <QList>
#include <cmath>

namespace kestrix::shared_ui {

namespace {

// Whether `text` holds a capital letter with a mark above, composed (É) or followed by the mark.
bool holdsCapitalWithMarkAbove(const QString& text) {
  constexpr int kAbove = 230;  // the canonical combining class of the marks above a letter
  const QList<uint> letters = text.normalized(QString::NormalizationForm_D).toUcs4();
  for (qsizetype i = 1; i < letters.size(); ++i) {
    if (QChar::combiningClass(letters[i]) == kAbove && QChar::isUpper(letters[i - 1])) return true;
  }
  return false;
}

}  // namespace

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

double TextStyle::lineHeightFor(const QString& text) const {
  if (!holdsCapitalWithMarkAbove(text)) return 1.0;
  const QFontMetricsF metrics(fontFor(text));
  return metrics.lineSpacing() / metrics.height();
}

}  // namespace kestrix::shared_ui
