#pragma once

#include <map>
#include <memory>

#include "platform/permissions/device_permission.h"
#include "platform/permissions/permission.h"
#include "platform/permissions/permissions_device_profile.h"

namespace kestrix::platform {

// The runtime permissions of a simulated device: one DevicePermission per Permission, made
// from the profile's settings unless another part of the device keeps it.
class DevicePermissions {
 public:
  explicit DevicePermissions(const PermissionsDeviceProfile& profile);

  DevicePermission& at(Permission permission) { return *permissions_.at(permission); }
  const DevicePermission& at(Permission permission) const { return *permissions_.at(permission); }

  // From now on `permission` is `kept` (the push service keeps the notification permission).
  void keepElsewhere(Permission permission, std::unique_ptr<DevicePermission> kept);

 private:
  std::map<Permission, std::unique_ptr<DevicePermission>> permissions_;
};

}  // namespace kestrix::platform
