#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_mobile/push_notifications/notifications_handler.h"

namespace kestrix::platform {
class PushMessaging;
}

namespace kestrix::mobile {

class AccountEmailSource;

// The app's push notifications: registers the device under the signed-in user's e-mail (again
// on every e-mail change), presents foreground notifications, hands opened notifications to
// the notifications handler, and asks for the notification permission.
class FirebaseNotifications : public QObject {
  Q_OBJECT

 public:
  // Registers the device for push messages under an e-mail address; nobody waits for it.
  using DeviceRegistration = std::function<QCoro::Task<>(QString email)>;

  // Sets push notifications up: follows the account's e-mail changes (re-registering the
  // device each time), registers the device when someone is signed in, presents foreground
  // notifications with alert, badge and sound, and passes every opened notification to
  // `handler`. A failure is reported as "ErrorInitializeFirebase" and answers null; the
  // e-mail subscription made before it stays. `messaging` and `account` must outlive the
  // result (and `account` the process's registrations).
  static QCoro::Task<std::unique_ptr<FirebaseNotifications>> initialize(
      platform::PushMessaging& messaging, AccountEmailSource& account,
      DeviceRegistration registerDevice, std::unique_ptr<NotificationsHandler> handler);

  // Asks for the notification permission (alert, badge, sound) and sends
  // "UserGrantedPermissions", "UserGrantedProvisionalPermissions" or
  // "UserDeclinedOrNotAccepted". A failure is reported without a message; never throws.
  static QCoro::Task<> authorize(platform::PushMessaging& messaging);

  // Presents notifications arriving in the foreground with alert, badge and sound.
  static QCoro::Task<> setupFlutterNotifications(platform::PushMessaging& messaging);

  // Handles the message whose notification launched the app, if any; completes when a page
  // it opened has been closed. A failure to get the message reaches the caller.
  QCoro::Task<> handleInitialMessage();

  NotificationsHandler& handler() const { return *handler_; }

 private:
  FirebaseNotifications(platform::PushMessaging& messaging, std::unique_ptr<NotificationsHandler> handler);

  static void subscribeAccountEvents(AccountEmailSource& account, const DeviceRegistration& registerDevice);
  static void registerDevice(const DeviceRegistration& registration, const std::optional<QString>& email);
  void subscribeOpenedMessages();

  platform::PushMessaging* messaging_;
  std::unique_ptr<NotificationsHandler> handler_;
};

}  // namespace kestrix::mobile
