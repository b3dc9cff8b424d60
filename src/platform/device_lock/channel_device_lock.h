#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/device_lock/device_lock.h"

namespace kestrix::platform {

// The device's lock screen and background over the method channel
// "<application identifier>/device_lock": "isLocked" (answered by a boolean, or null when the
// device cannot tell) and "sendToBackground" (answered by null). The messenger must outlive
// this object.
class ChannelDeviceLock final : public DeviceLock {
 public:
  ChannelDeviceLock(BinaryMessenger& messenger, const QString& applicationIdentifier);

  static QString channelName(const QString& applicationIdentifier);

  // Each call throws MissingPluginException when the host has no such service,
  // PlatformException when it refuses, std::invalid_argument for an answer of the wrong kind.
  QCoro::Task<std::optional<bool>> isLocked() override;
  QCoro::Task<> sendToBackground() override;

 private:
  MethodChannel channel_;
};

}  // namespace kestrix::platform
