/*
 * Sends a screen event to the platform's analytics with every property turned into text.
 */
#include "kestrix_mobile/manuals/manuals_analytics.h"

#include <nlohmann/json.hpp>

#include "platform/analytics/active_analytics_service.h"

namespace kestrix::mobile {

void ManualsAnalytics::track(const QString& eventName, const QVariantMap& properties) const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (auto it = properties.begin(); it != properties.end(); ++it) {
    // QVariantMap iterates in key order and ordered_json keeps insertion order, so the properties
    // are sent sorted by name.
    json[it.key().toStdString()] = it.value().toString().toStdString();
  }
  platform::trackEvent(eventName, std::move(json));
}

}  // namespace kestrix::mobile
