/*
 * Records each social-network app-events call in the sink under a method name, with its arguments
 * by name; every coroutine completes as soon as the record is made, and a throwing sink fails it.
 */
#include "platform/analytics_vendors/local_facebook_app_events_service.h"

namespace kestrix::platform {

using Json = nlohmann::ordered_json;

QCoro::Task<> LocalFacebookAppEventsService::setUserId(QString id) {
  // The record name is spelled setUserID, unlike the method.
  record("setUserID", Json{{"id", id.toStdString()}});
  co_return;
}

QCoro::Task<> LocalFacebookAppEventsService::setAutoLogAppEventsEnabled(bool enabled) {
  record("setAutoLogAppEventsEnabled", Json{{"enabled", enabled}});
  co_return;
}

QCoro::Task<> LocalFacebookAppEventsService::logEvent(QString eventName, Json parameters) {
  record("logEvent", Json{{"name", eventName.toStdString()}, {"parameters", std::move(parameters)}});
  co_return;
}

QCoro::Task<> LocalFacebookAppEventsService::setUserData(std::optional<QString> email) {
  // An absent address is written as JSON null, so the email key is always present.
  record("setUserData", Json{{"email", email ? Json(email->toStdString()) : Json(nullptr)}});
  co_return;
}

QCoro::Task<> LocalFacebookAppEventsService::setAdvertiserTracking(bool enabled, bool collectId) {
  record("setAdvertiserTracking", Json{{"enabled", enabled}, {"collectId", collectId}});
  co_return;
}

}  // namespace kestrix::platform
