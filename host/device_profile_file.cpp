#include "device_profile_file.h"

#include "platform/device/device_profile.h"

namespace kestrix::host {

QJsonObject readDeviceProfile(const QString& path) {
  if (path.isEmpty()) return {};
  return platform::DeviceProfile::load(path).json;
}

}  // namespace kestrix::host
