/*
 * Forwards the account module's analytics calls to the active platform analytics service and logs
 * a warning instead of failing when none is installed.
 */
#include "kestrix_core/account/helpers/analytics_events.h"

#include "kestrix_core/account/helpers/account_log.h"
#include "platform/analytics/active_analytics_service.h"

namespace kestrix::core {

void trackEvent(const QString& eventName, nlohmann::ordered_json properties) {
  if (!platform::trackEvent(eventName, std::move(properties))) {
    qCWarning(lcAccount).noquote() << "No analytics service for" << eventName;
  }
}

void identifyUser(const QString& userId) {
  if (const auto analytics = platform::activeAnalyticsService()) {
    // The identify call carries only the id, with an empty traits object.
    analytics->identify(userId, nlohmann::ordered_json::object());
  } else {
    qCWarning(lcAccount) << "No analytics service to identify the user";
  }
}

QCoro::Task<QString> analyticsAnonymousId() {
  const auto analytics = platform::activeAnalyticsService();
  // Without a service the result is empty text rather than an exception.
  if (!analytics) co_return QString();
  const QString anonymousId = co_await analytics->getAnonymousId();
  co_return anonymousId;
}

}  // namespace kestrix::core
