#include "platform/navigation/screen_layout.h"

#include "platform/navigation/layout_helpers.h"

namespace kestrix::platform {

double ScreenLayout::topPadding() const { return platform::topPadding(); }

double ScreenLayout::bottomPadding() const { return platform::bottomPadding(); }

double ScreenLayout::centerHeaderTopPadding() const { return platform::centerHeaderTopPadding(); }

double ScreenLayout::screenWidth() const { return platform::screenWidth(); }

double ScreenLayout::getTopPadding() const { return platform::getTopPadding(); }

double ScreenLayout::getWidth(QQuickItem* item) const { return platform::getWidth(item); }

double ScreenLayout::getScreenHeight(QQuickItem* item) const { return platform::getScreenHeight(item); }

double ScreenLayout::getMiddle(QQuickItem* item) const { return platform::getMiddle(item); }

}  // namespace kestrix::platform
