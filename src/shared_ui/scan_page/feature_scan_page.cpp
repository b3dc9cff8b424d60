/*
 * Shows FeatureScanPage.qml: show wraps the request's arguments in a generic bool route named
 * after the page and returns the navigator's push result.
 */
#include "shared_ui/scan_page/feature_scan_page.h"

#include "platform/navigation/navigator.h"
#include "platform/navigation/page_route_factory.h"

namespace kestrix::shared_ui {

QUrl FeatureScanPage::url() { return QUrl(QStringLiteral("qrc:/Kestrix/SharedUi/FeatureScanPage.qml")); }

QCoro::Task<std::optional<bool>> FeatureScanPage::show(platform::Navigator& navigator, FeatureScanRequest request) {
  auto route = platform::getGenericRoute<bool>(url(), request.pageName, request.toArguments());
  return navigator.push(std::move(route));
}

}  // namespace kestrix::shared_ui
