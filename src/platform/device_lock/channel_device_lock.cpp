/*
 * Calls the host over a method channel named after the application identifier and converts the
 * answers. isLocked maps null to nullopt and a boolean to itself; sendToBackground ignores its
 * answer.
 */
#include "platform/device_lock/channel_device_lock.h"

#include <stdexcept>

namespace kestrix::platform {

ChannelDeviceLock::ChannelDeviceLock(BinaryMessenger& messenger, const QString& applicationIdentifier)
    : channel_(messenger, channelName(applicationIdentifier)) {}

QString ChannelDeviceLock::channelName(const QString& applicationIdentifier) {
  // "app.kestrix.antispy" gives "app.kestrix.antispy/device_lock"; SimulatedDeviceLock builds its
  // name with this same function, so both ends agree.
  return applicationIdentifier + QStringLiteral("/device_lock");
}

QCoro::Task<std::optional<bool>> ChannelDeviceLock::isLocked() {
  const EncodableValue answer = co_await channel_.invokeMethod(QStringLiteral("isLocked"));
  // Null is checked before the type, so a device that cannot tell is not an error.
  if (answer.isNull()) co_return std::nullopt;
  // An integer 1 or the text "true" throws rather than being read as true.
  if (!answer.holds<bool>()) throw std::invalid_argument("The host answered isLocked with no boolean");
  co_return answer.get<bool>();
}

QCoro::Task<> ChannelDeviceLock::sendToBackground() {
  co_await channel_.invokeMethod(QStringLiteral("sendToBackground"));
}

}  // namespace kestrix::platform
