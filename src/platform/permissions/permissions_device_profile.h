#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

#include "platform/permissions/permission_status.h"

namespace kestrix::platform {

// The simulated device behind SimulatedPermissions: what the user answers to each
// permission's prompt, by permission name. A permission without an answer is denied.
struct PermissionsDeviceProfile {
  QHash<QString, PermissionStatus> answers;

  PermissionStatus answerFor(const QString& permission) const {
    return answers.value(permission, PermissionStatus::denied);
  }

  // Reads the permission names of a device profile, each mapped to a status name, e.g.
  // {"appTrackingTransparency": "granted"}; the profile's other keys belong to other
  // services. Throws std::invalid_argument naming the key of a value that is not a status
  // name.
  static PermissionsDeviceProfile fromJson(const QJsonObject& json);
};

}  // namespace kestrix::platform
