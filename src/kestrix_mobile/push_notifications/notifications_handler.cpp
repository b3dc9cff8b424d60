/*
 * Handles opened push messages. handle records a PushTap event; when the message's data holds a
 * text action, handleAction looks up the dashboard's navigator and the action's table entry and
 * awaits its opener. Every failure along the way, from a wrongly typed action to a failing page,
 * is caught in handle and reported.
 */
#include "kestrix_mobile/push_notifications/notifications_handler.h"

#include <QLoggingCategory>

#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/type_exception.h"
#include "kestrix_mobile/push_notifications/push_event_tracking.h"
#include "platform/navigation/navigator.h"
#include "platform/navigation/navigator_registry.h"

namespace kestrix::mobile {
namespace {

using Json = nlohmann::ordered_json;

// The message's action: its data's "action" as text; none when absent or null.
std::optional<QString> actionOf(const platform::RemoteMessage& message) {
  const platform::EncodableValue* value = message.data.find("action");
  if (!value || value->isNull()) return std::nullopt;
  // A value of any other type throws, and handle catches it before PushTap is sent, so such a
  // message produces only ErrorPerformPushNotificationAction.
  if (!value->holds<QString>()) {
    throw core::TypeException(QStringLiteral("The push action is not text but ") + value->typeName());
  }
  return value->get<QString>();
}

}  // namespace

const QString NotificationsHandler::dashboardNavigatorName = QStringLiteral("dashboard");

NotificationsHandler::NotificationsHandler(PushActionTable actions,
                                           const platform::NavigatorRegistry& registry,
                                           QString navigatorName)
    : actions_(std::move(actions)), registry_(&registry), navigatorName_(std::move(navigatorName)) {}

QCoro::Task<> NotificationsHandler::handleInitialMessage(std::optional<platform::RemoteMessage> message) {
  // This is not a coroutine itself; it returns handle's task, which owns the moved message.
  return handle(std::move(message), QStringLiteral("InitialMessage"));
}

QCoro::Task<> NotificationsHandler::handleBackgroundMessage(
    std::optional<platform::RemoteMessage> message) {
  return handle(std::move(message), QStringLiteral("BackgroundMessage"));
}

QCoro::Task<> NotificationsHandler::handle(std::optional<platform::RemoteMessage> message,
                                           QString pushType) {
  if (!message) co_return;
  std::exception_ptr failure;
  try {
    const std::optional<QString> action = actionOf(*message);
    Json properties = Json::object();
    // The navigator is looked up here for the event, and handleAction looks it up again, so the
    // two results can differ if it registers or leaves in between.
    properties["context"] = dashboardNavigator() ? "exist" : "null";
    properties["action"] = action ? Json(action->toStdString()) : Json();
    properties["message"] = message->toMap();
    properties["pushType"] = pushType.toStdString();
    trackPushEvent(QStringLiteral("PushTap"), std::move(properties));
    if (action) co_await handleAction(*action);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    core::captureExceptionWithEvent(failure, QStringLiteral("ErrorPerformPushNotificationAction"));
  }
}

QCoro::Task<> NotificationsHandler::handleAction(QString action) {
  trackPushEvent(QStringLiteral("PerformPushNotificationAction"), {{"action", action.toStdString()}});
  platform::Navigator* navigator = dashboardNavigator();
  // The navigator is checked before the table, so an unknown action without a navigator still
  // reports the null context; with a navigator, an unknown action ends silently after
  // PerformPushNotificationAction.
  if (!navigator) {
    trackPushEvent(QStringLiteral("PerformPushNotificationActionContextIsNull"));
    co_return;
  }
  const PushActionTable::Entry* entry = actions_.find(action);
  if (!entry) co_return;
  qCDebug(lcPush).noquote() << "Push action" << action << "opens" << entry->routeName;
  co_await entry->open(*navigator);
}

platform::Navigator* NotificationsHandler::dashboardNavigator() const {
  // The lookup is by name on every call and answers null while nothing is registered under that
  // name.
  return registry_->find(navigatorName_);
}

}  // namespace kestrix::mobile
