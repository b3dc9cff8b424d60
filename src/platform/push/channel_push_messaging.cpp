/*
 * Talks to the host's push service over one method channel, in both directions. Each App-side
 * method sends one call and checks the kind of reply: a status name, text or null, a message map
 * or null, or nothing. Host calls reach handleHostCall() through the handler set in the
 * constructor. Only onMessageOpenedApp is served, and it becomes the messageOpenedApp signal.
 */
#include "platform/push/channel_push_messaging.h"

#include <QPointer>
#include <stdexcept>

#include "platform/channels/missing_plugin_exception.h"

namespace kestrix::platform {

ChannelPushMessaging::ChannelPushMessaging(BinaryMessenger& messenger,
                                           const QString& applicationIdentifier, QObject* parent)
    : PushMessaging(parent), channel_(messenger, channelName(applicationIdentifier)) {
  // The handler holds a QPointer, so a call that arrives after this object is gone is answered as
  // a missing plugin instead of touching freed memory. The destructor also clears the handler.
  channel_.setMethodCallHandler([self = QPointer(this)](MethodCall call) -> QCoro::Task<EncodableValue> {
    if (!self) throw MissingPluginException(call.method, QStringLiteral("push"));
    // The lambda uses no co_ keyword, so it is a plain function. The throw above leaves it at
    // once, and the task returned here is handleHostCall()'s own.
    return self->handleHostCall(std::move(call));
  });
}

ChannelPushMessaging::~ChannelPushMessaging() { channel_.setMethodCallHandler({}); }

QString ChannelPushMessaging::channelName(const QString& applicationIdentifier) {
  return applicationIdentifier + QStringLiteral("/push");
}

QCoro::Task<NotificationAuthorizationStatus> ChannelPushMessaging::requestPermission(
    NotificationPermissionRequest request) {
  const EncodableValue answer =
      co_await channel_.invokeMethod(QStringLiteral("requestPermission"), request.toEncodable());
  const auto* name = answer.getIf<QString>();
  const auto status = name ? parseNotificationAuthorizationStatus(*name) : std::nullopt;
  if (!status) throw std::invalid_argument("The host answered no notification authorization status");
  co_return *status;
}

QCoro::Task<std::optional<QString>> ChannelPushMessaging::getToken() {
  const EncodableValue answer = co_await channel_.invokeMethod(QStringLiteral("getToken"));
  // A null answer becomes nullopt. Any other answer that is not text throws.
  if (answer.isNull()) co_return std::nullopt;
  if (!answer.holds<QString>()) throw std::invalid_argument("The host answered a push token that is not text");
  co_return answer.get<QString>();
}

QCoro::Task<std::optional<RemoteMessage>> ChannelPushMessaging::getInitialMessage() {
  const EncodableValue answer = co_await channel_.invokeMethod(QStringLiteral("getInitialMessage"));
  if (answer.isNull()) co_return std::nullopt;
  co_return RemoteMessage::fromEncodable(answer);
}

QCoro::Task<> ChannelPushMessaging::setForegroundNotificationPresentationOptions(bool alert, bool badge,
                                                                                bool sound) {
  const EncodableMap options{{"alert", alert}, {"badge", badge}, {"sound", sound}};
  // The reply is awaited only for its errors; its value is dropped.
  co_await channel_.invokeMethod(QStringLiteral("setForegroundNotificationPresentationOptions"), options);
}

QCoro::Task<EncodableValue> ChannelPushMessaging::handleHostCall(MethodCall call) {
  if (call.method != QLatin1String("onMessageOpenedApp")) {
    throw MissingPluginException(call.method, channel_.name());
  }
  emit messageOpenedApp(RemoteMessage::fromEncodable(call.arguments));
  co_return EncodableValue();
}

}  // namespace kestrix::platform
