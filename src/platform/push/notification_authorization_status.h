#pragma once

#include <QString>
#include <optional>

namespace kestrix::platform {

// The answer to a request for permission to show notifications.
enum class NotificationAuthorizationStatus { authorized, denied, notDetermined, provisional };

// "authorized", "denied", "notDetermined", "provisional".
QString notificationAuthorizationStatusName(NotificationAuthorizationStatus status);
// The status of one of those names; nullopt for any other text.
std::optional<NotificationAuthorizationStatus> parseNotificationAuthorizationStatus(const QString& name);

}  // namespace kestrix::platform
