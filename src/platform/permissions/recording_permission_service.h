#pragma once

#include <QStringList>

#include "platform/permissions/device_permissions.h"
#include "platform/permissions/permission_service.h"

namespace kestrix::platform {

// A permission service for tests. It keeps the permissions as a phone does (a request
// prompts only while the status is not determined and the profile's answer becomes the
// status) and records every call. A person's change in the system settings is setStatus().
class RecordingPermissionService final : public PermissionService {
 public:
  explicit RecordingPermissionService(const PermissionsDeviceProfile& profile = {}) : permissions_(profile) {}

  QCoro::Task<PermissionStatus> status(Permission permission) override;
  QCoro::Task<PermissionStatus> request(Permission permission) override;
  QCoro::Task<bool> openAppSettings() override;

  void setStatus(Permission permission, PermissionStatus status) { permissions_.at(permission).change(status); }
  // While true every call fails with PlatformException "unavailable", as a host that refuses.
  void setFailing(bool failing) { failing_ = failing; }

  int promptsShown(Permission permission) const { return permissions_.at(permission).promptsShown(); }
  // Every call, in order: "status <permission>", "request <permission>", "openAppSettings".
  const QStringList& journal() const { return journal_; }

 private:
  void record(const QString& call);

  DevicePermissions permissions_;
  bool failing_ = false;
  QStringList journal_;
};

}  // namespace kestrix::platform
