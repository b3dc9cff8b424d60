/*
 * Adapts the push side's notification state to the DevicePermission interface, so the permissions
 * channel and the push channel share one notification answer. status() and request() go to push_
 * and convert the result through kStatuses. change() searches the same table in the other
 * direction.
 */
#include "platform/push/notification_device_permission.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace kestrix::platform {
namespace {

using Notification = NotificationAuthorizationStatus;

// Authorized maps to granted. Restricted, limited and permanentlyDenied have no notification
// counterpart.
constexpr std::array<std::pair<Notification, PermissionStatus>, 4> kStatuses{{
    {Notification::authorized, PermissionStatus::granted},
    {Notification::denied, PermissionStatus::denied},
    {Notification::provisional, PermissionStatus::provisional},
    {Notification::notDetermined, PermissionStatus::notDetermined},
}};

PermissionStatus asPermissionStatus(Notification status) {
  for (const auto& [notification, permission] : kStatuses) {
    if (notification == status) return permission;
  }
  throw std::logic_error("A notification status without a permission status");
}

}  // namespace

PermissionStatus NotificationDevicePermission::status() const { return asPermissionStatus(push_.notificationStatus()); }

PermissionStatus NotificationDevicePermission::request() {
  return asPermissionStatus(push_.requestNotificationPermission());
}

void NotificationDevicePermission::change(PermissionStatus status) {
  for (const auto& [notification, permission] : kStatuses) {
    if (permission == status) {
      push_.setNotificationStatus(notification);
      return;
    }
  }
  // Reached for restricted, limited or permanentlyDenied, which the change() contract turns into
  // std::invalid_argument.
  throw std::invalid_argument("The notification permission is granted, denied, provisional or notDetermined");
}

}  // namespace kestrix::platform
