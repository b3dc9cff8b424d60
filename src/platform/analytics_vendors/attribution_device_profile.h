#pragma once

#include <QJsonObject>
#include <optional>

#include <nlohmann/json.hpp>

namespace kestrix::platform {

// What the simulated device's attribution service answers (LocalAppsFlyerService).
struct AttributionDeviceProfile {
  // The install-conversion answer, {"status", "payload"}; by default an organic install.
  // Absent: the service never answers.
  std::optional<nlohmann::ordered_json> conversionAnswer = organicInstall();

  static nlohmann::ordered_json organicInstall();

  // Reads "attributionConversionData": an object is the answer as it stands (e.g.
  // {"status": "success", "payload": {"af_status": "Non-organic", "media_source": "ads",
  // "campaign": "spring"}}), null means no answer; a missing key keeps the default.
  // Throws std::invalid_argument naming the key for any other value.
  static AttributionDeviceProfile fromJson(const QJsonObject& json);
};

}  // namespace kestrix::platform
