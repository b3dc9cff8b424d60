/*
 * The first four functions read the LayoutValues fixed at first use. The others read
 * ScreenMetrics, or the item's own window, anew on each call.
 */
#include "platform/navigation/layout_helpers.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "platform/navigation/layout_values.h"
#include "platform/navigation/screen_metrics.h"

namespace kestrix::platform {

namespace {
// A null item, or one in no window, falls back to the main view's size.
QSizeF windowSize(const QQuickItem* item) {
  if (item && item->window()) return QSizeF(item->window()->size());
  return ScreenMetrics::instance().viewSize();
}
}  // namespace

double topPadding() { return LayoutValues::process().topPadding(); }

double bottomPadding() { return LayoutValues::process().bottomPadding(); }

double centerHeaderTopPadding() { return LayoutValues::process().centerHeaderTopPadding(); }

double screenWidth() { return LayoutValues::process().screenWidth(); }

double getTopPadding() { return ScreenMetrics::instance().safeAreaInsets().top(); }

// An inset of 34 gives 34 + 0 = 34, and no inset gives 0 + 24 = 24.
double bottomSpace() {
  const double inset = ScreenMetrics::instance().safeAreaInsets().bottom();
  return inset + LayoutValues::bottomPaddingFor(inset);
}

double getWidth(const QQuickItem* item) { return windowSize(item).width(); }

double getScreenHeight(const QQuickItem* item) { return windowSize(item).height(); }

double getMiddle(const QQuickItem* item) { return getWidth(item) / 2.0; }

}  // namespace kestrix::platform
