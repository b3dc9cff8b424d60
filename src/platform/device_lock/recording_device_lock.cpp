/*
 * A test double. isLocked counts each query and answers the stored state; sendToBackground throws
 * when set to fail and otherwise counts the trip.
 */
#include "platform/device_lock/recording_device_lock.h"

#include "platform/channels/platform_exception.h"

namespace kestrix::platform {

QCoro::Task<std::optional<bool>> RecordingDeviceLock::isLocked() {
  ++lockQueries_;
  const std::optional<bool> locked = locked_;
  co_return locked;
}

QCoro::Task<> RecordingDeviceLock::sendToBackground() {
  // The throw comes before the increment, so a failed send is not counted.
  if (sendFails_) throw PlatformException(QStringLiteral("background-failed"), QStringLiteral("The App cannot be sent to the background"));
  ++timesSentToBackground_;
  co_return;
}

}  // namespace kestrix::platform
