#include "platform/permissions/permissions_device_profile.h"

#include "platform/permissions/permission.h"

#include <stdexcept>

namespace kestrix::platform {

PermissionsDeviceProfile PermissionsDeviceProfile::fromJson(const QJsonObject& json) {
  PermissionsDeviceProfile profile;
  for (const Permission permission : kAllPermissions) {
    const QString name = permissionName(permission);
    if (!json.contains(name)) continue;
    const QJsonValue value = json.value(name);
    const auto status = value.isString() ? parsePermissionStatus(value.toString()) : std::nullopt;
    if (!status) {
      throw std::invalid_argument("Permissions device profile: unusable value of \"" + name.toStdString() + "\"");
    }
    profile.answers.insert(name, *status);
  }
  return profile;
}

}  // namespace kestrix::platform
