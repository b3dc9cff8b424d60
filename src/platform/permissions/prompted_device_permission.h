#pragma once

#include "platform/permissions/device_permission.h"
#include "platform/permissions/permissions_device_profile.h"

namespace kestrix::platform {

// A permission of a simulated device whose prompt the user answers as its profile setting
// says; it may have any status.
class PromptedDevicePermission final : public DevicePermission {
 public:
  explicit PromptedDevicePermission(PermissionsDeviceProfile::Setting setting)
      : status_(setting.status), promptAnswer_(setting.promptAnswer) {}

  PermissionStatus status() const override { return status_; }
  PermissionStatus request() override;
  void change(PermissionStatus status) override { status_ = status; }
  int promptsShown() const override { return promptsShown_; }

 private:
  PermissionStatus status_;
  PermissionStatus promptAnswer_;
  int promptsShown_ = 0;
};

}  // namespace kestrix::platform
