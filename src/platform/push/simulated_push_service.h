#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "platform/channels/binary_messenger.h"
#include "platform/channels/method_channel.h"
#include "platform/push/notification_permission_request.h"
#include "platform/push/push_device_profile.h"

namespace kestrix::platform {

// The host's side of the push channel (see ChannelPushMessaging) on a simulated device: it
// answers "initializeApp" unless the profile says the service is unavailable; the
// notification prompt is "shown" on the first request while the permission is not
// determined and records the profile's answer; later requests answer the stored status. The
// launching message is handed out once. The host delivers opened notifications with
// deliverOpenedMessage() or deliverAction(). Lives on the messenger's thread, which must
// outlive it.
class SimulatedPushService {
 public:
  SimulatedPushService(BinaryMessenger& hostMessenger, const QString& applicationIdentifier,
                       PushDeviceProfile profile);
  ~SimulatedPushService();
  SimulatedPushService(const SimulatedPushService&) = delete;
  SimulatedPushService& operator=(const SimulatedPushService&) = delete;

  // Tells the App that the user opened this message's notification. Throws
  // MissingPluginException while the App does not listen, PlatformException when the App
  // rejects the message.
  QCoro::Task<> deliverOpenedMessage(RemoteMessage message);
  // The same with a message carrying `action` (pushActionMessage()).
  QCoro::Task<> deliverAction(QString action);

  // Replaces the message whose notification launched the app.
  void setInitialMessage(std::optional<RemoteMessage> message) { initialMessage_ = std::move(message); }

  // The notification prompt as the channel's "requestPermission" shows it: only while the
  // permission is not determined; answers the status afterwards.
  NotificationAuthorizationStatus requestNotificationPermission();
  // The user changes the notification permission in the system settings.
  void setNotificationStatus(NotificationAuthorizationStatus status) { status_ = status; }

  bool isAppInitialized() const { return appInitialized_; }
  NotificationAuthorizationStatus notificationStatus() const { return status_; }
  int promptsShown() const { return promptsShown_; }
  // What the App asked for in its last permission request, if it asked.
  const std::optional<NotificationPermissionRequest>& lastPermissionRequest() const { return lastRequest_; }
  // The last foreground presentation options the App set ({"alert", "badge", "sound"}), or null.
  const EncodableValue& presentationOptions() const { return presentationOptions_; }

 private:
  EncodableValue answer(const MethodCall& call);

  MethodChannel channel_;
  NotificationAuthorizationStatus status_;
  NotificationAuthorizationStatus promptAnswer_;
  QString token_;
  std::optional<RemoteMessage> initialMessage_;
  bool serviceAvailable_;
  bool appInitialized_ = false;
  int promptsShown_ = 0;
  std::optional<NotificationPermissionRequest> lastRequest_;
  EncodableValue presentationOptions_;
};

}  // namespace kestrix::platform
