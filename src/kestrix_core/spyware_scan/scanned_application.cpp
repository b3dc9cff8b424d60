/*
 * Small queries on a detected app: its severity check, its permission categories, and a copy with
 * a new class.
 */
#include "kestrix_core/spyware_scan/scanned_application.h"

namespace kestrix::core {

bool ScannedApplication::isDangerousOrSuspicious() const {
  // ok and ignoreList count as neither.
  return type == ScanItemType::dangerous || type == ScanItemType::parentalControl || type == ScanItemType::suspicious;
}

QList<PermissionType> ScannedApplication::getPermissionTypes() const {
  QList<PermissionType> categories;
  for (const QString& permission : permissions) {
    const PermissionType category = permissionTypeFromPermission(permission);
    // Duplicates are skipped, so read_contacts, write_contacts and camera give [contacts, camera].
    if (!categories.contains(category)) categories.append(category);
  }
  return categories;
}

ScannedApplication ScannedApplication::copyWith(ScanItemType newType) const {
  ScannedApplication copy = *this;
  copy.type = newType;
  return copy;
}

}  // namespace kestrix::core
