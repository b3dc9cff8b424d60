/*
 * Takes the top inset, bottom padding and view width once from the given metrics.
 */
#include "platform/navigation/layout_values.h"

#include "platform/navigation/screen_metrics.h"

namespace kestrix::platform {

LayoutValues::LayoutValues(const ScreenMetrics& metrics)
    : topPadding_(metrics.safeAreaInsets().top()),
      bottomPadding_(bottomPaddingFor(metrics.safeAreaInsets().bottom())),
      screenWidth_(metrics.viewSize().width()) {}

const LayoutValues& LayoutValues::process() {
  // A function-local static, built on the first call, so later changes to the view never reach it.
  static const LayoutValues values(ScreenMetrics::instance());
  return values;
}

}  // namespace kestrix::platform
