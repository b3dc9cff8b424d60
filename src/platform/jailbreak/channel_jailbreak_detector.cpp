/*
 * Asks the host over the channel named after the application identifier whether the device is
 * jailbroken, and checks what kind of answer came back.
 */
#include "platform/jailbreak/channel_jailbreak_detector.h"

#include <stdexcept>

namespace kestrix::platform {

ChannelJailbreakDetector::ChannelJailbreakDetector(BinaryMessenger& messenger, const QString& applicationIdentifier)
    : channel_(messenger, channelName(applicationIdentifier)) {}

QString ChannelJailbreakDetector::channelName(const QString& applicationIdentifier) {
  return applicationIdentifier + QStringLiteral("/jailbreak");
}

QCoro::Task<std::optional<bool>> ChannelJailbreakDetector::isJailbroken() {
  const EncodableValue answer = co_await channel_.invokeMethod(QStringLiteral("isJailbroken"));
  // A null answer means the host gave no answer; anything else that is not a boolean is refused.
  if (answer.isNull()) co_return std::nullopt;
  if (!answer.holds<bool>()) throw std::invalid_argument("The host answered isJailbroken with no boolean");
  co_return answer.get<bool>();
}

}  // namespace kestrix::platform
