/*
 * Maps each Permission to its channel name and back. parsePermission() compares the text with each
 * name in kAllPermissions order, so the two stay inverse only while every enumerator has a case
 * here and a place in kAllPermissions.
 */
#include "platform/permissions/permission.h"

namespace kestrix::platform {

QString permissionName(Permission permission) {
  switch (permission) {
    case Permission::appTrackingTransparency:
      return QStringLiteral("appTrackingTransparency");
    case Permission::camera:
      return QStringLiteral("camera");
    case Permission::location:
      return QStringLiteral("location");
    case Permission::localNetwork:
      return QStringLiteral("localNetwork");
    case Permission::notification:
      return QStringLiteral("notification");
  }
  return {};
}

std::optional<Permission> parsePermission(const QString& name) {
  for (const Permission permission : kAllPermissions) {
    if (permissionName(permission) == name) return permission;
  }
  return std::nullopt;
}

}  // namespace kestrix::platform
