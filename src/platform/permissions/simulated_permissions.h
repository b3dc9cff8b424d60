#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/permissions/device_permissions.h"

namespace kestrix::platform {

// The host's side of the permissions channel (see ChannelPermissionService) on a simulated
// device. "status" shows nothing; "request" shows the prompt while the permission is not
// determined, and the profile's answer becomes its status; "openAppSettings" counts the
// opening and tells `onSettingsOpened`. A person changes any answer at run time through
// permission(). Lives on the messenger's thread, which must outlive it.
class SimulatedPermissions {
 public:
  SimulatedPermissions(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                       const PermissionsDeviceProfile& profile, std::function<void()> onSettingsOpened = {});
  ~SimulatedPermissions();
  SimulatedPermissions(const SimulatedPermissions&) = delete;
  SimulatedPermissions& operator=(const SimulatedPermissions&) = delete;

  DevicePermission& permission(Permission permission) { return permissions_.at(permission); }
  const DevicePermission& permission(Permission permission) const { return permissions_.at(permission); }
  // From now on `permission` is `kept` (the push service keeps the notification permission).
  void keepElsewhere(Permission permission, std::unique_ptr<DevicePermission> kept) {
    permissions_.keepElsewhere(permission, std::move(kept));
  }

  // How many times the App opened its page in the system settings.
  int settingsOpened() const { return settingsOpened_; }

 private:
  EncodableValue answer(const MethodCall& call);
  DevicePermission& permissionNamedIn(const MethodCall& call);

  MethodChannel channel_;
  DevicePermissions permissions_;
  std::function<void()> onSettingsOpened_;
  int settingsOpened_ = 0;
};

}  // namespace kestrix::platform
