#include "platform/analytics/recording_analytics_service.h"

namespace kestrix::platform {

void RecordingAnalyticsService::track(const QString& eventName, nlohmann::ordered_json properties) {
  tracked_.push_back({eventName, std::move(properties)});
}

void RecordingAnalyticsService::identify(const QString& userId, nlohmann::ordered_json traits) {
  identifications_.push_back({userId, std::move(traits)});
}

QCoro::Task<QString> RecordingAnalyticsService::getAnonymousId() {
  QString id = anonymousId_;  // a copy: returning the member would move out of it
  co_return id;
}

}  // namespace kestrix::platform
