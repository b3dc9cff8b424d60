/*
 * Maps vertical scroll to a colour mix, and that mix to the bar colour.
 */
#include "shared_ui/scaffolds/app_bar_color.h"

#include <algorithm>

namespace kestrix::shared_ui {

namespace {

// The mix truncates toward zero: at t = 0.5, alpha is 127, not 128.
int mix(int from, int to, double t) { return std::clamp(static_cast<int>(from + (to - from) * t), 0, 255); }

}  // namespace

// 30 pixels of scroll give 0.5, and negative overscroll gives 0.
double appBarColorProgress(double scrollPixels) {
  return std::clamp(scrollPixels / kAppBarFullColorOffset, 0.0, 1.0);
}

QColor appBarColorAt(double progress) {
  const double t = std::clamp(progress, 0.0, 1.0);
  const QColor to(0x48, 0x3F, 0xDD);
  return QColor(mix(0, to.red(), t), mix(0, to.green(), t), mix(0, to.blue(), t), mix(0, 255, t));
}

}  // namespace kestrix::shared_ui
