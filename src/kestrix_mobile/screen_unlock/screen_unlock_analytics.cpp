#include "kestrix_mobile/screen_unlock/screen_unlock_analytics.h"

#include "platform/analytics/active_analytics_service.h"

namespace kestrix::mobile {

void ScreenUnlockAnalytics::track(const QString& eventName) const {
  platform::trackEvent(eventName, nlohmann::ordered_json::object());
}

}  // namespace kestrix::mobile
