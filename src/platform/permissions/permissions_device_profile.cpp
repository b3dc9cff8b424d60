#include "platform/permissions/permissions_device_profile.h"

#include <stdexcept>

namespace kestrix::platform {

PermissionsDeviceProfile PermissionsDeviceProfile::fromJson(const QJsonObject& json) {
  PermissionsDeviceProfile profile;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const auto status = it.value().isString() ? parsePermissionStatus(it.value().toString()) : std::nullopt;
    if (!status) {
      throw std::invalid_argument("Permissions device profile: unusable value of \"" +
                                  it.key().toStdString() + "\"");
    }
    profile.answers.insert(it.key(), *status);
  }
  return profile;
}

}  // namespace kestrix::platform
