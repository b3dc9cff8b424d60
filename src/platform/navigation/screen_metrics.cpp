/*
 * Keeps the main view's insets and an optional host-set size in one function-local static
 * instance, created on first use.
 */
#include "platform/navigation/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace kestrix::platform {

ScreenMetrics& ScreenMetrics::instance() {
  static ScreenMetrics metrics;
  return metrics;
}

void ScreenMetrics::setSafeAreaInsets(const QMarginsF& insets) {
  // Setting equal insets is ignored, so listeners hear only of real changes.
  if (insets == insets_) return;
  insets_ = insets;
  emit safeAreaInsetsChanged();
}

QSizeF ScreenMetrics::viewSize() const {
  if (viewSize_) return *viewSize_;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? QSizeF(screen->size()) : QSizeF();
}

}  // namespace kestrix::platform
