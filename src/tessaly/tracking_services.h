#pragma once

#include <QUuid>
#include <functional>
#include <optional>

#include "tessaly/tracking_authorization_status.h"

namespace kestrix::tessaly {

// The operating system's services behind the plugin: tracking authorisation, the
// advertising identifier and the vendor identifier. Implementations are thread-safe.
class TrackingServices {
 public:
  using AuthorizationCompletion = std::function<void(TrackingAuthorizationStatus status)>;

  virtual ~TrackingServices() = default;

  // Asks for tracking authorisation. The user is prompted only while the status is not
  // determined; otherwise the current status is reported at once. `completion` runs exactly
  // once, on a thread of the service's choosing.
  virtual void requestTrackingAuthorization(AuthorizationCompletion completion) = 0;
  // The advertising identifier; none when the device has none.
  virtual std::optional<QUuid> advertisingIdentifier() const = 0;
  // The identifier of this app's vendor on this device; none when the system has none at
  // the moment.
  virtual std::optional<QUuid> identifierForVendor() const = 0;
};

}  // namespace kestrix::tessaly
