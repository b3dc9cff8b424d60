#pragma once

#include <functional>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {
class PermissionService;
class PushMessaging;
}  // namespace kestrix::platform

namespace kestrix::mobile {

// The permission requests of start-up: tracking authorisation, then the notification
// permission.
class PermissionsHelper {
 public:
  // Hands the tracking answer to analytics (granted or not); awaited.
  using UserConsent = std::function<QCoro::Task<>(bool granted)>;

  // `permissions` and `messaging` must outlive the helper. Throws std::invalid_argument
  // without `setUserConsent`.
  PermissionsHelper(platform::PermissionService& permissions, platform::PushMessaging& messaging,
                    UserConsent setUserConsent);

  // Asks for tracking authorisation (sending "AppTrackingTransparencyPermissionRequest"
  // {"status": "PermissionStatus.<name>"} and setting the analytics consent), then, in every
  // case, for the notification permission. Failures are reported without a message; never
  // throws.
  QCoro::Task<> request();

 private:
  QCoro::Task<> requestAppTracking();

  platform::PermissionService* permissions_;
  platform::PushMessaging* messaging_;
  UserConsent setUserConsent_;
};

}  // namespace kestrix::mobile
