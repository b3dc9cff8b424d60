/*
 * Packs a request into the route's argument map, with totalTime as whole milliseconds in an int
 * and stopText included.
 */
#include "shared_ui/scan_page/feature_scan_request.h"

namespace kestrix::shared_ui {

QVariantMap FeatureScanRequest::toArguments() const {
  return {{QStringLiteral("pageName"), pageName},
          {QStringLiteral("title"), title},
          {QStringLiteral("steps"), steps},
          {QStringLiteral("totalTime"), static_cast<int>(totalTime.count())},
          {QStringLiteral("stopText"), stopText}};
}

}  // namespace kestrix::shared_ui
