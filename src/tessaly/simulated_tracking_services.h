#pragma once

#include <QMutex>

#include "tessaly/tracking_device_profile.h"
#include "tessaly/tracking_services.h"

namespace kestrix::tessaly {

// The tracking services of a simulated device on Linux. The first request while the status
// is not determined "shows the prompt" and records the profile's answer as the status; every
// request completes on a pool thread, as the system's services do. The vendor identifier is
// a stable UUID (version 5) of the machine id and the product: the same on every start of
// one machine, and none while the machine id cannot be read.
class SimulatedTrackingServices : public TrackingServices {
 public:
  explicit SimulatedTrackingServices(TrackingDeviceProfile profile);

  void requestTrackingAuthorization(AuthorizationCompletion completion) override;
  std::optional<QUuid> advertisingIdentifier() const override;
  std::optional<QUuid> identifierForVendor() const override;

  // How many times the prompt was shown.
  int promptsShown() const;
  TrackingAuthorizationStatus status() const;

 private:
  const TrackingDeviceProfile profile_;
  mutable QMutex mutex_;
  TrackingAuthorizationStatus status_;
  int promptsShown_ = 0;
};

}  // namespace kestrix::tessaly
