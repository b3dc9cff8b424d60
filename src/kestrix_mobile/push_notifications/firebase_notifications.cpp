/*
 * Wires push messaging to the account and the notifications handler. initialize subscribes to
 * e-mail changes, builds the object and starts a device registration for the current e-mail. It
 * then sets the foreground presentation, and only after that connects opened messages to the
 * handler. authorize is a separate static step that asks for the permission and reports the
 * answer. Registrations are started with detach and nobody awaits them.
 */
#include "kestrix_mobile/push_notifications/firebase_notifications.h"

#include <QLoggingCategory>
#include <stdexcept>

#include "kestrix_core/common/capture_exception.h"
#include "kestrix_mobile/push_notifications/account_email_source.h"
#include "kestrix_mobile/push_notifications/push_event_tracking.h"
#include "platform/async/detach.h"
#include "platform/push/push_messaging.h"

namespace kestrix::mobile {
namespace {

using platform::NotificationAuthorizationStatus;

// authorized and provisional each have their own event; every other status counts as declined.
QString permissionEvent(NotificationAuthorizationStatus status) {
  switch (status) {
    case NotificationAuthorizationStatus::authorized:
      return QStringLiteral("UserGrantedPermissions");
    case NotificationAuthorizationStatus::provisional:
      return QStringLiteral("UserGrantedProvisionalPermissions");
    default:
      return QStringLiteral("UserDeclinedOrNotAccepted");
  }
}

// Runs the registration inside a task, so that even a registration function failing before
// it returns its task is reported like any other failure of it.
QCoro::Task<> runRegistration(FirebaseNotifications::DeviceRegistration registration, QString email) {
  co_await registration(std::move(email));
}

}  // namespace

FirebaseNotifications::FirebaseNotifications(platform::PushMessaging& messaging,
                                             std::unique_ptr<NotificationsHandler> handler)
    : messaging_(&messaging), handler_(std::move(handler)) {}

QCoro::Task<std::unique_ptr<FirebaseNotifications>> FirebaseNotifications::initialize(
    platform::PushMessaging& messaging, AccountEmailSource& account, DeviceRegistration registerDevice,
    std::unique_ptr<NotificationsHandler> handler) {
  // The check comes before the try, so a missing argument reaches whoever awaits the task instead
  // of being reported.
  if (!registerDevice || !handler) {
    throw std::invalid_argument("Push notifications need a device registration and a handler");
  }
  std::exception_ptr failure;
  try {
    // The subscription comes first and is not undone by a later failure, so e-mail changes still
    // re-register the device when the result is null.
    subscribeAccountEvents(account, registerDevice);
    std::unique_ptr<FirebaseNotifications> notifications(
        new FirebaseNotifications(messaging, std::move(handler)));
    // The call is qualified because the parameter registerDevice hides the static function of that
    // name.
    FirebaseNotifications::registerDevice(registerDevice, account.email());
    co_await setupFlutterNotifications(messaging);
    notifications->subscribeOpenedMessages();
    co_return notifications;
  } catch (...) {
    failure = std::current_exception();
  }
  // This runs only after a throw, because the try's success path returns; the half-built object
  // was freed when the try was left.
  core::captureExceptionWithEvent(failure, QStringLiteral("ErrorInitializeFirebase"));
  co_return std::unique_ptr<FirebaseNotifications>();
}

QCoro::Task<> FirebaseNotifications::authorize(platform::PushMessaging& messaging) {
  std::exception_ptr failure;
  try {
    const NotificationAuthorizationStatus status =
        co_await messaging.requestPermission(platform::NotificationPermissionRequest{});
    trackPushEvent(permissionEvent(status));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) core::captureException(failure);
}

QCoro::Task<> FirebaseNotifications::setupFlutterNotifications(platform::PushMessaging& messaging) {
  co_await messaging.setForegroundNotificationPresentationOptions(true, true, true);
}

QCoro::Task<> FirebaseNotifications::handleInitialMessage() {
  // An empty optional is passed on as well; a failure of getInitialMessage is not caught here.
  std::optional<platform::RemoteMessage> message = co_await messaging_->getInitialMessage();
  co_await handler_->handleInitialMessage(std::move(message));
}

void FirebaseNotifications::subscribeAccountEvents(AccountEmailSource& account,
                                                   const DeviceRegistration& registration) {
  // The account is the context object, so the connection ends with the account, and the
  // registration is captured by copy. The connection is queued, so the e-mail is read in a later
  // event-loop turn. Each call of initialize adds one more connection.
  QObject::connect(
      &account, &AccountEmailSource::emailChanged, &account,
      [&account, registration] { registerDevice(registration, account.email()); },
      Qt::QueuedConnection);
}

void FirebaseNotifications::registerDevice(const DeviceRegistration& registration,
                                           const std::optional<QString>& email) {
  // Only an absent address skips the registration; an empty string is still registered.
  if (!email) return;
  kestrix::detach(runRegistration(registration, *email), QStringLiteral("RegisterDevice"));
}

void FirebaseNotifications::subscribeOpenedMessages() {
  connect(messaging_, &platform::PushMessaging::messageOpenedApp, this,
          [this](const platform::RemoteMessage& message) {
            // Each opened message starts its own detached handling, so several can run at once;
            // the connection ends when this object is destroyed.
            kestrix::detach(handler_->handleBackgroundMessage(message),
                            QStringLiteral("opened push message"));
          });
}

}  // namespace kestrix::mobile
