#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "kestrix_mobile/push_notifications/push_action_table.h"
#include "platform/push/remote_message.h"

namespace kestrix::platform {
class Navigator;
class NavigatorRegistry;
}  // namespace kestrix::platform

namespace kestrix::mobile {

// Turns an opened push notification into analytics and, when its data carries an action,
// into a feature page on the dashboard's navigator. Sends "PushTap" {"context", "action",
// "message", "pushType"} for every message, then for an action "PerformPushNotificationAction"
// {"action"}; without the dashboard's navigator the action is dropped with
// "PerformPushNotificationActionContextIsNull". A failure is reported as
// "ErrorPerformPushNotificationAction" and never passed on.
class NotificationsHandler {
 public:
  // The name under which the dashboard registers its navigator (Navigator.registryName).
  static const QString dashboardNavigatorName;

  // `registry` must outlive the handler.
  explicit NotificationsHandler(PushActionTable actions,
                                const platform::NavigatorRegistry& registry,
                                QString navigatorName = dashboardNavigatorName);

  // The message that launched the app ("pushType" "InitialMessage"); none does nothing.
  QCoro::Task<> handleInitialMessage(std::optional<platform::RemoteMessage> message);
  // A notification opened while the app ran in the background ("BackgroundMessage").
  QCoro::Task<> handleBackgroundMessage(std::optional<platform::RemoteMessage> message);
  // Performs `action`; completes when the page it opened has been closed, at once when it
  // opens nothing. A failure of the page reaches the caller.
  QCoro::Task<> handleAction(QString action);

 private:
  QCoro::Task<> handle(std::optional<platform::RemoteMessage> message, QString pushType);
  platform::Navigator* dashboardNavigator() const;

  PushActionTable actions_;
  const platform::NavigatorRegistry* registry_;
  QString navigatorName_;
};

}  // namespace kestrix::mobile
