#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/system_volume/system_volume.h"

namespace kestrix::platform {

// The host's system volume over the method channel "<application identifier>/system_volume":
// "getVolume" (answered with the level, a double), "setVolume" with {"volume": level} and
// "setIndicatorShown" with {"shown": bool} (both answered with null). The messenger must
// outlive this object.
class ChannelSystemVolume final : public SystemVolume {
 public:
  ChannelSystemVolume(BinaryMessenger& messenger, const QString& applicationIdentifier);

  static QString channelName(const QString& applicationIdentifier);

  // Throw MissingPluginException when the host has no volume service, PlatformException
  // when it refuses, std::invalid_argument for a level outside 0..1 (before asking) or an
  // answer that is no level.
  QCoro::Task<double> volume() override;
  QCoro::Task<> setVolume(double level) override;
  QCoro::Task<> setIndicatorShown(bool shown) override;

 private:
  MethodChannel channel_;
};

}  // namespace kestrix::platform
