/*
 * Records each product-analytics call in the sink with its arguments by name. The coroutine
 * methods complete as soon as the record is made, and a throwing sink fails them.
 */
#include "platform/analytics_vendors/local_mixpanel_service.h"

namespace kestrix::platform {

using Json = nlohmann::ordered_json;

QCoro::Task<> LocalMixpanelService::init(Options options) {
  // The super properties are moved into this record as they stand; later track() records do not
  // repeat them.
  record("init", Json{{"token", options.token.toStdString()},
                      {"optOutTrackingDefault", options.optOutTrackingDefault},
                      {"trackAutomaticEvents", options.trackAutomaticEvents},
                      {"superProperties", std::move(options.superProperties)}});
  co_return;
}

void LocalMixpanelService::setLoggingEnabled(bool enabled) {
  record("setLoggingEnabled", Json{{"enabled", enabled}});
}

void LocalMixpanelService::setUseIpAddressForGeolocation(bool use) {
  record("setUseIpAddressForGeolocation", Json{{"use", use}});
}

QCoro::Task<> LocalMixpanelService::track(QString eventName, Json properties) {
  record("track", Json{{"eventName", eventName.toStdString()}, {"properties", std::move(properties)}});
  co_return;
}

QCoro::Task<> LocalMixpanelService::identify(QString distinctId) {
  record("identify", Json{{"distinctId", distinctId.toStdString()}});
  co_return;
}

void LocalMixpanelService::setPeopleProperty(QString name, Json value) {
  // Recorded under people.set; each call holds one property, so setting three properties gives
  // three records.
  record("people.set", Json{{"name", name.toStdString()}, {"value", std::move(value)}});
}

}  // namespace kestrix::platform
