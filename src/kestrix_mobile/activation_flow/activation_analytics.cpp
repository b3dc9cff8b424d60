/*
 * Forwards an event name from QML to the analytics service with an empty property object.
 */
#include "kestrix_mobile/activation_flow/activation_analytics.h"

#include "platform/analytics/active_analytics_service.h"

namespace kestrix::mobile {

void ActivationAnalytics::track(const QString& eventName) const {
  platform::trackEvent(eventName, nlohmann::ordered_json::object());
}

}  // namespace kestrix::mobile
