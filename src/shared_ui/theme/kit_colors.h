#pragma once

#include <QColor>

namespace kestrix::shared_ui::kit_colors {

// The colours of the system. Alpha values are fractions of 1.

inline QColor navy() { return QColor(0x15, 0x1D, 0x51); }
inline QColor teal() { return QColor(0x5C, 0xD6, 0xC0); }
inline QColor red() { return QColor(0xED, 0x5F, 0x59); }
inline QColor orange() { return QColor(0xDF, 0x72, 0x3A); }
// Input errors and the newer theme's error container.
inline QColor amber() { return QColor(0xF5, 0xAC, 0x4C); }
inline QColor rose() { return QColor(0xB7, 0x46, 0x66); }
inline QColor purple() { return QColor(0x48, 0x3F, 0xDD); }
inline QColor pale() { return QColor(0xF2, 0xF2, 0xFB); }
// Selected switches, radio buttons and check boxes.
inline QColor controlBlue() { return QColor(0x13, 0xB9, 0xFF); }
inline QColor basePrimary() { return QColor(0x62, 0x00, 0xEE); }
inline QColor baseSecondary() { return QColor(0x03, 0xDA, 0xC6); }
inline QColor baseError() { return QColor(0xB0, 0x00, 0x20); }
inline QColor settingsIndigo() { return QColor(0x48, 0x44, 0xD4); }
inline QColor settingsMist() { return QColor(0xDC, 0xE0, 0xEF); }
inline QColor settingsGrey() { return QColor(0xEE, 0xEE, 0xEE); }
// The page gradient runs from settingsIndigo to gradientEnd.
inline QColor gradientEnd() { return QColor(0x72, 0x49, 0xCE); }
// Bottom sheets.
inline QColor sheet() { return QColor(0xEB, 0xEB, 0xEE); }

// `color` with its alpha replaced by `alpha`.
inline QColor withAlpha(QColor color, double alpha) {
  color.setAlphaF(static_cast<float>(alpha));
  return color;
}

inline QColor white21() { return withAlpha(Qt::white, 0.21); }
inline QColor white50() { return withAlpha(Qt::white, 0.5); }

}  // namespace kestrix::shared_ui::kit_colors
