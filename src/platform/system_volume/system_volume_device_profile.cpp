#include "platform/system_volume/system_volume_device_profile.h"

#include <stdexcept>

#include "platform/system_volume/volume_level.h"

namespace kestrix::platform {

SystemVolumeDeviceProfile SystemVolumeDeviceProfile::fromJson(const QJsonObject& json) {
  SystemVolumeDeviceProfile profile;
  const QJsonValue level = json.value(QLatin1String("systemVolume"));
  if (level.isUndefined()) return profile;
  if (!level.isDouble() || !isVolumeLevel(level.toDouble())) {
    throw std::invalid_argument("System volume device profile: \"systemVolume\" takes a number from 0 to 1");
  }
  profile.level = level.toDouble();
  return profile;
}

}  // namespace kestrix::platform
