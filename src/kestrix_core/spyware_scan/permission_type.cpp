/*
 * Maps Android permission names to the screens' categories and renders a category as text. Lookup
 * lowercases the name before searching a table whose keys are all lowercase, so case never
 * matters. Names outside the table map to unknown.
 */
#include "kestrix_core/spyware_scan/permission_type.h"

#include <QHash>

namespace kestrix::core {

PermissionType permissionTypeFromPermission(const QString& permission) {
  // Built once, on first call; the read and write forms of calendar, contacts and storage share
  // one category, as do fine and coarse location.
  static const QHash<QString, PermissionType> kCategories = {
      {QStringLiteral("android.permission.read_calendar"), PermissionType::calendar},
      {QStringLiteral("android.permission.write_calendar"), PermissionType::calendar},
      {QStringLiteral("android.permission.read_contacts"), PermissionType::contacts},
      {QStringLiteral("android.permission.write_contacts"), PermissionType::contacts},
      {QStringLiteral("android.permission.record_audio"), PermissionType::microphone},
      {QStringLiteral("android.permission.read_external_storage"), PermissionType::storage},
      {QStringLiteral("android.permission.write_external_storage"), PermissionType::storage},
      {QStringLiteral("android.permission.access_fine_location"), PermissionType::location},
      {QStringLiteral("android.permission.access_coarse_location"), PermissionType::location},
      {QStringLiteral("android.permission.camera"), PermissionType::camera},
  };
  // Example: "android.permission.CAMERA" lowers to the camera key, while
  // "android.permission.internet" is absent and gives unknown.
  return kCategories.value(permission.toLower(), PermissionType::unknown);
}

QString permissionTypeToString(PermissionType type) {
  static const char* const kNames[] = {"camera", "location", "microphone", "storage", "calendar", "contacts", "unknown"};
  return QStringLiteral("PermissionType.") + QLatin1String(kNames[static_cast<int>(type)]);
}

}  // namespace kestrix::core
