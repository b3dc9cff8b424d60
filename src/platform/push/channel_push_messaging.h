#pragma once

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/push/push_messaging.h"

namespace kestrix::platform {

// The push-messaging service of the host, reached over the method channel
// "<application identifier>/push". The App calls "requestPermission" (the request's map;
// answers a status name), "getToken" (text or null), "getInitialMessage" (a message map or
// null) and "setForegroundNotificationPresentationOptions" ({"alert", "badge", "sound"});
// the host calls "onMessageOpenedApp" with a message map, which this object announces as
// messageOpenedApp(). The messenger must outlive this object.
class ChannelPushMessaging final : public PushMessaging {
  Q_OBJECT

 public:
  ChannelPushMessaging(BinaryMessenger& messenger, const QString& applicationIdentifier,
                       QObject* parent = nullptr);
  ~ChannelPushMessaging() override;

  static QString channelName(const QString& applicationIdentifier);

  // Throw MissingPluginException when the host has no push service, PlatformException when
  // it refuses, std::invalid_argument for an answer of the wrong kind.
  QCoro::Task<NotificationAuthorizationStatus> requestPermission(
      NotificationPermissionRequest request) override;
  QCoro::Task<std::optional<QString>> getToken() override;
  QCoro::Task<std::optional<RemoteMessage>> getInitialMessage() override;
  QCoro::Task<> setForegroundNotificationPresentationOptions(bool alert, bool badge,
                                                            bool sound) override;

 private:
  QCoro::Task<EncodableValue> handleHostCall(MethodCall call);

  MethodChannel channel_;
};

}  // namespace kestrix::platform
