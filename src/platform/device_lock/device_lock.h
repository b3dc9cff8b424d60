#pragma once

#include <optional>

#include <qcoro/qcorotask.h>

namespace kestrix::platform {

// The device's lock screen and the App's place on screen. Used on the UI thread only.
class DeviceLock {
 public:
  virtual ~DeviceLock() = default;

  // Whether the lock screen is showing; nullopt when the device cannot tell.
  virtual QCoro::Task<std::optional<bool>> isLocked() = 0;
  // Sends the App to the background, as the home gesture does; completes once that has been
  // asked for.
  virtual QCoro::Task<> sendToBackground() = 0;
};

}  // namespace kestrix::platform
