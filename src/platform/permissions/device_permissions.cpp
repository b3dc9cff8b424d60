/*
 * Builds one PromptedDevicePermission per permission from the profile's settings, so at() finds an
 * entry for every Permission. keepElsewhere() later swaps in another implementation and destroys
 * the entry it replaces.
 */
#include "platform/permissions/device_permissions.h"

#include "platform/permissions/prompted_device_permission.h"

namespace kestrix::platform {

DevicePermissions::DevicePermissions(const PermissionsDeviceProfile& profile) {
  for (const Permission permission : kAllPermissions) {
    permissions_[permission] = std::make_unique<PromptedDevicePermission>(profile.settingFor(permission));
  }
}

void DevicePermissions::keepElsewhere(Permission permission, std::unique_ptr<DevicePermission> kept) {
  permissions_[permission] = std::move(kept);
}

}  // namespace kestrix::platform
