/*
 * Builds the simulated attribution answer: organicInstall() is the default, and fromJson()
 * overrides it from the profile's single key, carrying a Qt JSON object over to nlohmann JSON.
 */
#include "platform/analytics_vendors/attribution_device_profile.h"

#include <QJsonDocument>

#include "platform/device/device_profile_error.h"

namespace kestrix::platform {

using Json = nlohmann::ordered_json;

Json AttributionDeviceProfile::organicInstall() {
  return Json{{"status", "success"}, {"payload", Json{{"af_status", "Organic"}}}};
}

AttributionDeviceProfile AttributionDeviceProfile::fromJson(const QJsonObject& json) {
  AttributionDeviceProfile profile;
  const QString key = QStringLiteral("attributionConversionData");
  // A missing key leaves the member initialiser's organic answer in place.
  if (!json.contains(key)) return profile;
  const QJsonValue value = json.value(key);
  if (value.isNull()) {
    profile.conversionAnswer.reset();
  } else if (value.isObject()) {
    // The object reaches nlohmann JSON by way of its compact text.
    const QByteArray text = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    profile.conversionAnswer = Json::parse(text.toStdString());
  } else {
    throw DeviceProfileError(key, QStringLiteral("is not an object or null"));
  }
  return profile;
}

}  // namespace kestrix::platform
