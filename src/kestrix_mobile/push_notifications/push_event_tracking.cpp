/*
 * Sends push analytics events and defines the lcPush logging category that the header declares.
 */
#include "kestrix_mobile/push_notifications/push_event_tracking.h"

#include "platform/analytics/active_analytics_service.h"

namespace kestrix::mobile {

Q_LOGGING_CATEGORY(lcPush, "kestrix.mobile.push")

void trackPushEvent(const QString& event, nlohmann::ordered_json properties) {
  // False means no analytics service was active.
  if (!platform::trackEvent(event, std::move(properties))) {
    qCWarning(lcPush).noquote() << "No analytics service for" << event;
  }
}

}  // namespace kestrix::mobile
