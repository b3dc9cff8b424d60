/*
 * Answers every PermissionService call from an in-memory DevicePermissions. record() journals each
 * call before it is answered.
 */
#include "platform/permissions/recording_permission_service.h"

#include "platform/channels/platform_exception.h"

namespace kestrix::platform {

QCoro::Task<PermissionStatus> RecordingPermissionService::status(Permission permission) {
  record(QStringLiteral("status ") + permissionName(permission));
  co_return permissions_.at(permission).status();
}

QCoro::Task<PermissionStatus> RecordingPermissionService::request(Permission permission) {
  record(QStringLiteral("request ") + permissionName(permission));
  co_return permissions_.at(permission).request();
}

QCoro::Task<bool> RecordingPermissionService::openAppSettings() {
  record(QStringLiteral("openAppSettings"));
  co_return true;
}

void RecordingPermissionService::record(const QString& call) {
  journal_ << call;
  // The call is journaled before the throw, so a failing call still appears in journal(). A
  // failing status or request also leaves the permission unchanged.
  if (failing_) throw PlatformException(QStringLiteral("unavailable"), QStringLiteral("No permissions service"));
}

}  // namespace kestrix::platform
