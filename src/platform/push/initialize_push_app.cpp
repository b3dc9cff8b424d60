/*
 * Sends "initializeApp" once on the push channel. It uses a channel object that lives only as long
 * as this coroutine and registers no handler.
 */
#include "platform/push/initialize_push_app.h"

#include "platform/channels/method_channel.h"
#include "platform/push/channel_push_messaging.h"

namespace kestrix::platform {

QCoro::Task<> initializePushApp(BinaryMessenger& messenger, QString applicationIdentifier) {
  const MethodChannel channel(messenger, ChannelPushMessaging::channelName(applicationIdentifier));
  co_await channel.invokeMethod(QStringLiteral("initializeApp"));
}

}  // namespace kestrix::platform
