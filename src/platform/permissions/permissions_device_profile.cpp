#include "platform/permissions/permissions_device_profile.h"

#include <stdexcept>

namespace kestrix::platform {
namespace {

[[noreturn]] void unusable(const QString& key) {
  throw std::invalid_argument("Permissions device profile: unusable value of \"" + key.toStdString() + "\"");
}

PermissionStatus status(const QJsonValue& value, const QString& key) {
  const auto parsed = value.isString() ? parsePermissionStatus(value.toString()) : std::nullopt;
  if (!parsed) unusable(key);
  return *parsed;
}

PermissionStatus answer(const QJsonValue& value, const QString& key) {
  const PermissionStatus parsed = status(value, key);
  if (parsed == PermissionStatus::notDetermined) unusable(key);
  return parsed;
}

PermissionsDeviceProfile::Setting setting(const QJsonValue& value, const QString& key) {
  PermissionsDeviceProfile::Setting setting;
  if (!value.isObject()) {
    setting.promptAnswer = answer(value, key);
    return setting;
  }
  const QJsonObject object = value.toObject();
  for (auto field = object.begin(); field != object.end(); ++field) {
    if (field.key() == QLatin1String("status")) {
      setting.status = status(field.value(), key);
    } else if (field.key() == QLatin1String("answer")) {
      setting.promptAnswer = answer(field.value(), key);
    } else {
      unusable(key);
    }
  }
  return setting;
}

}  // namespace

PermissionsDeviceProfile PermissionsDeviceProfile::fromJson(const QJsonObject& json) {
  PermissionsDeviceProfile profile;
  for (const Permission permission : kAllPermissions) {
    if (permission == Permission::notification) continue;
    const QString key = permissionName(permission);
    if (json.contains(key)) profile.settings[permission] = setting(json.value(key), key);
  }
  return profile;
}

}  // namespace kestrix::platform
