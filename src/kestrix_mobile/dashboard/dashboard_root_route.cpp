/*
 * Replaces the navigator's whole history with the dashboard's root page, pushed under the fixed
 * route name kDashboardRootRouteName.
 */
#include "kestrix_mobile/dashboard/dashboard_root_route.h"

#include "platform/navigation/navigator.h"
#include "platform/navigation/page_route_factory.h"

namespace kestrix::mobile {

QCoro::Task<> pushDashboardRootAndRemove(platform::Navigator& navigator, QUrl page) {
  co_await navigator.pushAndRemoveAll(platform::getRoute(std::move(page), kDashboardRootRouteName));
}

}  // namespace kestrix::mobile
