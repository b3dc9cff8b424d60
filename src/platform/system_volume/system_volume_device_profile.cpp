/*
 * Builds the simulated phone's starting volume from a device profile's JSON, keeping the default
 * 0.5 when "systemVolume" is absent.
 */
#include "platform/system_volume/system_volume_device_profile.h"

#include "platform/device/device_profile_error.h"
#include "platform/system_volume/volume_level.h"

namespace kestrix::platform {

SystemVolumeDeviceProfile SystemVolumeDeviceProfile::fromJson(const QJsonObject& json) {
  SystemVolumeDeviceProfile profile;
  const QJsonValue level = json.value(QLatin1String("systemVolume"));
  if (level.isUndefined()) return profile;
  // A string, null or a number such as 1.2 all fail with the same error naming the key.
  if (!level.isDouble() || !isVolumeLevel(level.toDouble())) {
    throw DeviceProfileError(QStringLiteral("systemVolume"), QStringLiteral("is not a number from 0 to 1"));
  }
  profile.level = level.toDouble();
  return profile;
}

}  // namespace kestrix::platform
