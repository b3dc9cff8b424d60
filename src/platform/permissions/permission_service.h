#pragma once

#include <qcoro/qcorotask.h>

#include "platform/permissions/permission.h"
#include "platform/permissions/permission_status.h"

namespace kestrix::platform {

// The device's runtime permissions. Used on the UI thread only.
class PermissionService {
 public:
  virtual ~PermissionService() = default;

  // The current status of `permission`; never prompts (notDetermined while the user has not
  // been asked).
  virtual QCoro::Task<PermissionStatus> status(Permission permission) = 0;
  // Asks for `permission`: the system prompts only while the status is not determined,
  // otherwise the stored answer comes back at once.
  virtual QCoro::Task<PermissionStatus> request(Permission permission) = 0;
  // Opens the App's page in the system settings, where the user may change any answer; true
  // when the page opened. Completes once the page is asked for, not when the user returns.
  virtual QCoro::Task<bool> openAppSettings() = 0;
};

}  // namespace kestrix::platform
