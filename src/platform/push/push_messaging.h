#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "platform/push/notification_authorization_status.h"
#include "platform/push/notification_permission_request.h"
#include "platform/push/remote_message.h"

namespace kestrix::platform {

// The push-messaging service: the notification permission, the device's push token, the
// message whose notification launched the app and the messages whose notification the user
// opened while the app ran in the background. Used on the UI thread only.
class PushMessaging : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Asks for permission to show notifications; the system prompts only while the user has
  // not answered yet, otherwise the stored answer comes back at once.
  virtual QCoro::Task<NotificationAuthorizationStatus> requestPermission(
      NotificationPermissionRequest request) = 0;
  // The device's push token; none while the device has none.
  virtual QCoro::Task<std::optional<QString>> getToken() = 0;
  // The message whose notification launched the app; none when the app was launched
  // otherwise or the message has been asked for already.
  virtual QCoro::Task<std::optional<RemoteMessage>> getInitialMessage() = 0;
  // How notifications that arrive while the app is in the foreground are presented.
  virtual QCoro::Task<> setForegroundNotificationPresentationOptions(bool alert, bool badge,
                                                                    bool sound) = 0;

 signals:
  // A notification the user opened while the app ran in the background (a broadcast: only
  // listeners connected at that moment hear of it).
  void messageOpenedApp(const kestrix::platform::RemoteMessage& message);
};

}  // namespace kestrix::platform
