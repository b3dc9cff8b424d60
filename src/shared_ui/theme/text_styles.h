#pragma once

#include <QColor>
#include <QList>

#include "shared_ui/theme/text_style.h"

namespace kestrix::shared_ui {

// The text-style factory of every screen: font "Moderat", upright, letter spacing by size
// (letterSpacingFor). In QML the singleton `TextStyles` offers the same functions.
// Every colour is readable (contrast::readableColor) on the surfaces its family is drawn
// on: dark text on the light surfaces, light text on the page gradient and the purple
// bars and buttons. A requested colour that is not readable there (a low opacity, the teal
// at small sizes, the red) is moved just as far as it must be.
class TextStyles {
 public:
  // -0.25 at 14 and 16, -0.42 at 18, -0.44 at 28, 0 at any other size (exact sizes only).
  static double letterSpacingFor(double size);

  // Navy #151D51, weight 700.
  static TextStyle getDarkBold(double size);
  // White, weight 700.
  static TextStyle getLightBold(double size);
  // White, the pale card (#F2F2FB) and the sheet (#EBEBEE).
  static const QList<QColor>& lightSurfaces();
  // Both ends of the page gradient (#4844D4, #7249CE) and the purple (#483FDD).
  static const QList<QColor>& darkSurfaces();

  // Navy at alpha `opacity` (at least the readable one), weight 400.
  static TextStyle getDark(double size, double opacity = 1.0);
  // White at alpha `opacity` (at least the readable one), weight 400.
  static TextStyle getLight(double size, double opacity = 1.0);
  // getLightBold in teal #5CD6C0 (lightened where the size is not large text).
  static TextStyle getPrimaryBold(double size);
  // getDarkBold(16) in red #ED5F59, darkened to be readable.
  static TextStyle getCriticalBolt();

 private:
  static TextStyle make(double size, const QColor& color, int weight, const QList<QColor>& surfaces);
};

}  // namespace kestrix::shared_ui
