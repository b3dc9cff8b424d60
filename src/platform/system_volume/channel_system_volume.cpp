/*
 * Reads and sets the host's system volume over one method channel. Levels are checked both ways:
 * before a set is sent and when an answer comes back.
 */
#include "platform/system_volume/channel_system_volume.h"

#include <stdexcept>

#include "platform/system_volume/volume_level.h"

namespace kestrix::platform {

ChannelSystemVolume::ChannelSystemVolume(BinaryMessenger& messenger, const QString& applicationIdentifier)
    : channel_(messenger, channelName(applicationIdentifier)) {}

QString ChannelSystemVolume::channelName(const QString& applicationIdentifier) {
  // For identifier "app", the channel is "app/system_volume".
  return applicationIdentifier + QStringLiteral("/system_volume");
}

QCoro::Task<double> ChannelSystemVolume::volume() {
  const EncodableValue answer = co_await channel_.invokeMethod(QStringLiteral("getVolume"));
  const auto* level = answer.getIf<double>();
  // An answer that is not a double, such as null or an integer, throws here. So does a double that
  // fails isVolumeLevel.
  if (!level || !isVolumeLevel(*level)) throw std::invalid_argument("The host's system volume answered no level");
  co_return *level;
}

QCoro::Task<> ChannelSystemVolume::setVolume(double level) {
  // The level is checked first, so an invalid level throws before any call reaches the host.
  checkVolumeLevel(level);
  EncodableMap arguments;
  arguments.insert("volume", level);
  co_await channel_.invokeMethod(QStringLiteral("setVolume"), arguments);
}

QCoro::Task<> ChannelSystemVolume::setIndicatorShown(bool shown) {
  EncodableMap arguments;
  arguments.insert("shown", shown);
  co_await channel_.invokeMethod(QStringLiteral("setIndicatorShown"), arguments);
}

}  // namespace kestrix::platform
