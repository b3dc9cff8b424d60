#pragma once

#include <QColor>

namespace kestrix::shared_ui {

// The colour rule of AnimatedAppBarScaffold's bar: transparent at the top of the content,
// purple #483FDD from 60 points of vertical scroll on, a channel-wise mix (alpha included,
// truncated) in between; overscroll above the top keeps it transparent.
inline constexpr double kAppBarFullColorOffset = 60.0;

// The mix for a scroll offset, 0 to 1.
double appBarColorProgress(double scrollPixels);
// The bar colour for a mix of 0 to 1.
QColor appBarColorAt(double progress);

}  // namespace kestrix::shared_ui
