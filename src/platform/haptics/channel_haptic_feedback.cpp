/*
 * Sends haptic requests from the App to the host over a method channel named after the application
 * identifier; perform() puts the kind's name under "kind" and awaits the host's answer, so its
 * exceptions reach the caller.
 */
#include "platform/haptics/channel_haptic_feedback.h"

namespace kestrix::platform {

ChannelHapticFeedback::ChannelHapticFeedback(BinaryMessenger& messenger, const QString& applicationIdentifier)
    : channel_(messenger, channelName(applicationIdentifier)) {}

QString ChannelHapticFeedback::channelName(const QString& applicationIdentifier) {
  // For example "app" gives "app/haptics"; the simulated host builds its channel name with this
  // same function.
  return applicationIdentifier + QStringLiteral("/haptics");
}

QCoro::Task<> ChannelHapticFeedback::perform(HapticKind kind) {
  EncodableMap arguments;
  arguments.insert("kind", hapticKindName(kind));
  co_await channel_.invokeMethod(QStringLiteral("perform"), arguments);
}

}  // namespace kestrix::platform
