/*
 * Forwards the name from QML to the active analytics service with an empty property object.
 */
#include "kestrix_mobile/spy_cam_detector/spy_cam_analytics.h"

#include "platform/analytics/active_analytics_service.h"

namespace kestrix::mobile {

void SpyCamAnalytics::track(const QString& eventName) const {
  platform::trackEvent(eventName, nlohmann::ordered_json::object());
}

}  // namespace kestrix::mobile
