/*
 * Reads from a device profile whether the simulated phone has a gyroscope, defaulting to present.
 */
#include "platform/gyroscope/gyroscope_device_profile.h"

#include "platform/device/device_profile_error.h"

namespace kestrix::platform {

GyroscopeDeviceProfile GyroscopeDeviceProfile::fromJson(const QJsonObject& json) {
  GyroscopeDeviceProfile profile;
  const QJsonValue present = json.value(QLatin1String("gyroscope"));
  if (present.isUndefined()) return profile;
  // Null, a number or a string all throw; only an absent key keeps true.
  if (!present.isBool()) throw DeviceProfileError(QStringLiteral("gyroscope"), QStringLiteral("is not true or false"));
  profile.present = present.toBool();
  return profile;
}

}  // namespace kestrix::platform
