#pragma once

#include <functional>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"

namespace kestrix::platform {

// The host's side of the device-lock channel (see ChannelDeviceLock) over a simulated device
// that keeps the lock state: "isLocked" answers `isLocked()`, "sendToBackground" calls
// `sendToBackground()`. Lives on the messenger's thread, which must outlive it.
class SimulatedDeviceLock {
 public:
  SimulatedDeviceLock(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                      std::function<bool()> isLocked, std::function<void()> sendToBackground);
  ~SimulatedDeviceLock();
  SimulatedDeviceLock(const SimulatedDeviceLock&) = delete;
  SimulatedDeviceLock& operator=(const SimulatedDeviceLock&) = delete;

 private:
  EncodableValue answer(const MethodCall& call);

  MethodChannel channel_;
  std::function<bool()> isLocked_;
  std::function<void()> sendToBackground_;
};

}  // namespace kestrix::platform
