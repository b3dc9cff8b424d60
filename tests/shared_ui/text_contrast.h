#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

// The contrast ratio of a text colour, drawn over an opaque background (the text's alpha
// blends it with that background), against the background: 1 (invisible) to 21.
inline double textContrast(const QColor& text, const QColor& background) {
  const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const auto luminance = [&](double r, double g, double b) {
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
  };
  const double a = text.alphaF();
  const double fore = luminance(a * text.redF() + (1 - a) * background.redF(),
                                a * text.greenF() + (1 - a) * background.greenF(),
                                a * text.blueF() + (1 - a) * background.blueF());
  const double back = luminance(background.redF(), background.greenF(), background.blueF());
  return (std::max(fore, back) + 0.05) / (std::min(fore, back) + 0.05);
}

// The least contrast for normal text (AA).
inline constexpr double kReadableContrast = 4.5;
