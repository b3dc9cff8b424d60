#pragma once

#include <QUrl>
#include <optional>

#include <qcoro/qcorotask.h>

#include "shared_ui/scan_page/feature_scan_request.h"

namespace kestrix::platform {
class Navigator;
}

namespace kestrix::shared_ui {

// The feature scan page (FeatureScanPage.qml).
class FeatureScanPage {
 public:
  static QUrl url();

  // Pushes the page on `navigator` in the shared fade route named after the page and
  // answers when it leaves: true when the animation ran to its end, none when the user
  // left with the back button. From QML: navigator.pushPage(FeatureScan.pageUrl,
  // pageName, arguments) and the route's completed(result).
  static QCoro::Task<std::optional<bool>> show(platform::Navigator& navigator, FeatureScanRequest request);
};

}  // namespace kestrix::shared_ui
