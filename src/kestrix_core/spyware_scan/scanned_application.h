#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "kestrix_core/spyware_scan/permission_type.h"
#include "kestrix_core/spyware_scan/scan_item_type.h"
#include "kestrix_core/spyware_scan/scanned_application_risk.h"

namespace kestrix::core {

// One detected app (record type 7), stored under its bundle id in "last_scanned_apps_box".
struct ScannedApplication {
  QString name;
  QString bundleId;
  // The decoded icon picture; absent when the catalogue had none usable.
  std::optional<QByteArray> icon;
  ScanItemType type = ScanItemType::ok;
  // Always empty on this platform.
  QStringList permissions;
  std::optional<QString> description;
  QList<ScannedApplicationRisk> risks;

  // dangerous, parentalControl or suspicious.
  bool isDangerousOrSuspicious() const;
  // The distinct categories of `permissions`, in order of first appearance.
  QList<PermissionType> getPermissionTypes() const;
  ScannedApplication copyWith(ScanItemType newType) const;

  bool operator==(const ScannedApplication&) const = default;
};

}  // namespace kestrix::core
