/*
 * Exposes layout values to QML by forwarding each getter to the platform layout helpers or to the
 * ScreenMetrics singleton. It re-emits the singleton's inset signal so that the inset-bound
 * properties are re-read. The padding and width properties are declared CONSTANT, so QML reads
 * them once even though they go through the same helpers.
 */
#include "platform/navigation/screen_layout.h"

#include "platform/navigation/layout_helpers.h"
#include "platform/navigation/screen_metrics.h"

namespace kestrix::platform {

ScreenLayout::ScreenLayout(QObject* parent) : QObject(parent) {
  // Forwarding this signal updates QML bindings on the four safe-area properties and on
  // bottomSpace when the host sets new insets; Qt drops the connection when this object is
  // destroyed.
  connect(&ScreenMetrics::instance(), &ScreenMetrics::safeAreaInsetsChanged, this,
          &ScreenLayout::safeAreaInsetsChanged);
}

double ScreenLayout::topPadding() const { return platform::topPadding(); }

double ScreenLayout::bottomPadding() const { return platform::bottomPadding(); }

double ScreenLayout::centerHeaderTopPadding() const { return platform::centerHeaderTopPadding(); }

double ScreenLayout::screenWidth() const { return platform::screenWidth(); }

double ScreenLayout::safeAreaLeft() const { return ScreenMetrics::instance().safeAreaInsets().left(); }

double ScreenLayout::safeAreaTop() const { return ScreenMetrics::instance().safeAreaInsets().top(); }

double ScreenLayout::safeAreaRight() const { return ScreenMetrics::instance().safeAreaInsets().right(); }

double ScreenLayout::safeAreaBottom() const { return ScreenMetrics::instance().safeAreaInsets().bottom(); }

double ScreenLayout::bottomSpace() const { return platform::bottomSpace(); }

double ScreenLayout::getTopPadding() const { return platform::getTopPadding(); }

double ScreenLayout::getWidth(QQuickItem* item) const { return platform::getWidth(item); }

double ScreenLayout::getScreenHeight(QQuickItem* item) const { return platform::getScreenHeight(item); }

double ScreenLayout::getMiddle(QQuickItem* item) const { return platform::getMiddle(item); }

}  // namespace kestrix::platform
