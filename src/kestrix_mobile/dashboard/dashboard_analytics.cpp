/*
 * Forwards an event name from the QML dashboard screens to the analytics service with an empty
 * property object.
 */
#include "kestrix_mobile/dashboard/dashboard_analytics.h"

#include "platform/analytics/active_analytics_service.h"

namespace kestrix::mobile {

void DashboardAnalytics::track(const QString& eventName) const {
  platform::trackEvent(eventName, nlohmann::ordered_json::object());
}

}  // namespace kestrix::mobile
