#pragma once

#include <QJsonObject>
#include <map>

#include "platform/permissions/permission.h"
#include "platform/permissions/permission_status.h"

namespace kestrix::platform {

// The simulated device behind SimulatedPermissions: per permission, its status when the App
// starts and what the user answers at its prompt.
struct PermissionsDeviceProfile {
  struct Setting {
    PermissionStatus status = PermissionStatus::notDetermined;
    // Never notDetermined: a prompt always ends with an answer.
    PermissionStatus promptAnswer = PermissionStatus::denied;
  };

  std::map<Permission, Setting> settings;

  // The permission's setting; without one it is not determined and the prompt is denied.
  Setting settingFor(Permission permission) const {
    const auto found = settings.find(permission);
    return found == settings.end() ? Setting{} : found->second;
  }

  // Reads the keys named after the permissions (permissionName()), except "notification",
  // which the push service keeps (PushDeviceProfile). A key's value is either the prompt's
  // answer as a status name ({"camera": "granted"}: not determined until the App asks) or an
  // object {"status": <status name>, "answer": <status name>}, both optional
  // ({"location": {"status": "denied"}}: refused before the App starts). The profile's other
  // keys belong to other services. Throws std::invalid_argument naming the key of a value it
  // cannot use (an unknown name, notDetermined as an answer, another key in the object).
  static PermissionsDeviceProfile fromJson(const QJsonObject& json);
};

}  // namespace kestrix::platform
