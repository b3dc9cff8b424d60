#include "platform/gyroscope/gyroscope_device_profile.h"

#include <stdexcept>

namespace kestrix::platform {

GyroscopeDeviceProfile GyroscopeDeviceProfile::fromJson(const QJsonObject& json) {
  GyroscopeDeviceProfile profile;
  const QJsonValue present = json.value(QLatin1String("gyroscope"));
  if (present.isUndefined()) return profile;
  if (!present.isBool()) throw std::invalid_argument("Gyroscope device profile: \"gyroscope\" takes a boolean");
  profile.present = present.toBool();
  return profile;
}

}  // namespace kestrix::platform
