#pragma once

#include <QString>

namespace kestrix::core {

// The category of an app permission, derived from its name by the screens; not stored.
enum class PermissionType { camera, location, microphone, storage, calendar, contacts, unknown };

// The category of a permission name, compared without regard to case; unknown when none fits.
PermissionType permissionTypeFromPermission(const QString& permission);
// The text form: "PermissionType.camera".
QString permissionTypeToString(PermissionType type);

}  // namespace kestrix::core
