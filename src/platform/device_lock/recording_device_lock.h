#pragma once

#include "platform/device_lock/device_lock.h"

namespace kestrix::platform {

// A device lock for tests: answers the lock state it is given and counts the App's trips to
// the background; sending it there fails with PlatformException after setSendFails(true).
class RecordingDeviceLock final : public DeviceLock {
 public:
  QCoro::Task<std::optional<bool>> isLocked() override;
  QCoro::Task<> sendToBackground() override;

  // What isLocked() answers from now on (nullopt: the device cannot tell).
  void setLocked(std::optional<bool> locked) { locked_ = locked; }
  void setSendFails(bool fails) { sendFails_ = fails; }
  int lockQueries() const { return lockQueries_; }
  int timesSentToBackground() const { return timesSentToBackground_; }

 private:
  std::optional<bool> locked_ = false;
  int lockQueries_ = 0;
  int timesSentToBackground_ = 0;
  bool sendFails_ = false;
};

}  // namespace kestrix::platform
