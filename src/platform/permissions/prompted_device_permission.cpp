/*
 * A request while the status is notDetermined counts one prompt and stores the profile's answer.
 * Later requests only return the status.
 */
#include "platform/permissions/prompted_device_permission.h"

namespace kestrix::platform {

PermissionStatus PromptedDevicePermission::request() {
  if (status_ == PermissionStatus::notDetermined) {
    ++promptsShown_;
    status_ = promptAnswer_;
  }
  return status_;
}

}  // namespace kestrix::platform
