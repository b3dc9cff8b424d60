#pragma once

#include <optional>

#include "shared_ui/theme/text_style.h"

namespace kestrix::shared_ui {

// The text-style factory of every screen: font "Moderat", upright, letter spacing by size
// (letterSpacingFor). In QML the singleton `TextStyles` offers the same functions.
class TextStyles {
 public:
  // -0.25 at 14 and 16, -0.42 at 18, -0.44 at 28, 0 at any other size (exact sizes only).
  static double letterSpacingFor(double size);

  // Navy #151D51, weight 700.
  static TextStyle getDarkBold(double size);
  // White, weight 700.
  static TextStyle getLightBold(double size);
  // Navy at alpha `opacity`, weight 400.
  static TextStyle getDark(double size, double opacity = 1.0);
  // White at alpha `opacity`, weight 400.
  static TextStyle getLight(double size, double opacity = 1.0);
  // getLightBold in teal #5CD6C0.
  static TextStyle getPrimaryBold(double size);
  // getDarkBold(16) in red #ED5F59.
  static TextStyle getCriticalBolt();

 private:
  static TextStyle make(double size, const QColor& color, int weight);
};

}  // namespace kestrix::shared_ui
