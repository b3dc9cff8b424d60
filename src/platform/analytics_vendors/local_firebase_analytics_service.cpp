/*
 * Records each mobile-analytics call in the sink and completes at once.
 */
#include "platform/analytics_vendors/local_firebase_analytics_service.h"

namespace kestrix::platform {

using Json = nlohmann::ordered_json;

QCoro::Task<> LocalFirebaseAnalyticsService::setAnalyticsCollectionEnabled(bool enabled) {
  record("setAnalyticsCollectionEnabled", Json{{"enabled", enabled}});
  co_return;
}

QCoro::Task<> LocalFirebaseAnalyticsService::setUserId(std::optional<QString> id) {
  // A cleared user is recorded as JSON null, not as an empty string.
  record("setUserId", Json{{"id", id ? Json(id->toStdString()) : Json(nullptr)}});
  co_return;
}

QCoro::Task<> LocalFirebaseAnalyticsService::logAppOpen() {
  // Has no arguments, so record() writes an empty object.
  record("logAppOpen");
  co_return;
}

}  // namespace kestrix::platform
