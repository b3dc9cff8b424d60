#pragma once

#include <qcoro/qcorotask.h>

#include "platform/permissions/permission.h"
#include "platform/permissions/permission_status.h"

namespace kestrix::platform {

// The device's runtime permissions. Used on the UI thread only.
class PermissionService {
 public:
  virtual ~PermissionService() = default;

  // Asks for `permission`: the system prompts only while the user has not answered yet,
  // otherwise the stored answer comes back at once.
  virtual QCoro::Task<PermissionStatus> request(Permission permission) = 0;
};

}  // namespace kestrix::platform
