/*
 * Sends a QML-triggered analytics event, turning every property value into a string first.
 */
#include "kestrix_mobile/sarv/sarv_analytics.h"

#include "platform/analytics/active_analytics_service.h"

namespace kestrix::mobile {

void SarvAnalytics::track(const QString& eventName, const QVariantMap& properties) const {
  auto json = nlohmann::ordered_json::object();
  for (auto it = properties.cbegin(); it != properties.cend(); ++it)
    json[it.key().toStdString()] = it.value().toString().toStdString();
  platform::trackEvent(eventName, std::move(json));
}

}  // namespace kestrix::mobile
