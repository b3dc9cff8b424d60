#include "platform/device_lock/recording_device_lock.h"

namespace kestrix::platform {

QCoro::Task<std::optional<bool>> RecordingDeviceLock::isLocked() {
  ++lockQueries_;
  const std::optional<bool> locked = locked_;
  co_return locked;
}

QCoro::Task<> RecordingDeviceLock::sendToBackground() {
  ++timesSentToBackground_;
  co_return;
}

}  // namespace kestrix::platform
