#pragma once

#include "platform/permissions/device_permission.h"
#include "platform/push/simulated_push_service.h"

namespace kestrix::platform {

// The notification permission of a simulated device as its push service keeps it, seen as a
// runtime permission: authorized is granted; denied, provisional and notDetermined keep their
// names. The push service must outlive it.
class NotificationDevicePermission final : public DevicePermission {
 public:
  explicit NotificationDevicePermission(SimulatedPushService& push) : push_(push) {}

  PermissionStatus status() const override;
  PermissionStatus request() override;
  // Takes granted, denied, provisional and notDetermined.
  void change(PermissionStatus status) override;
  int promptsShown() const override { return push_.promptsShown(); }

 private:
  SimulatedPushService& push_;
};

}  // namespace kestrix::platform
