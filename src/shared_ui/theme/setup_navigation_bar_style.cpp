/*
 * Awaits three SystemChrome requests in order; a failure in any one ends the coroutine before the
 * later ones are sent.
 */
#include "shared_ui/theme/setup_navigation_bar_style.h"

#include "platform/system_chrome/system_chrome.h"

namespace kestrix::shared_ui {

QCoro::Task<> setupNavigationBarStyle(platform::SystemChrome& chrome) {
  co_await chrome.setEdgeToEdge();
  // Both portrait directions are listed and no landscape one.
  const QList<platform::DeviceOrientation> portrait{platform::DeviceOrientation::portraitUp,
                                                    platform::DeviceOrientation::portraitDown};
  co_await chrome.setPreferredOrientations(portrait);
  co_await chrome.setStatusBarColor(QColor(Qt::transparent));
}

}  // namespace kestrix::shared_ui
