#pragma once

#include "platform/permissions/permission_status.h"

namespace kestrix::platform {

// One runtime permission as the system of a simulated device keeps it.
class DevicePermission {
 public:
  virtual ~DevicePermission() = default;

  // The status now; shows nothing.
  virtual PermissionStatus status() const = 0;
  // Shows the system prompt while the status is not determined (the user's answer becomes
  // the status), then answers the status.
  virtual PermissionStatus request() = 0;
  // The user changes the answer in the system settings (notDetermined: as if the App had
  // never asked). Throws std::invalid_argument for a status this permission cannot have.
  virtual void change(PermissionStatus status) = 0;
  // How many times the prompt was shown.
  virtual int promptsShown() const = 0;
};

}  // namespace kestrix::platform
