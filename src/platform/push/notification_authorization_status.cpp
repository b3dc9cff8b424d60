/*
 * Converts notification authorization statuses to and from their channel names through the single
 * table kNames. Both directions search it linearly.
 */
#include "platform/push/notification_authorization_status.h"

#include <array>
#include <utility>

namespace kestrix::platform {
namespace {

using Status = NotificationAuthorizationStatus;

// Four entries, one per enumerator. These are the names ChannelPushMessaging::requestPermission()
// accepts from the host.
constexpr std::array<std::pair<Status, const char*>, 4> kNames{{
    {Status::authorized, "authorized"},
    {Status::denied, "denied"},
    {Status::notDetermined, "notDetermined"},
    {Status::provisional, "provisional"},
}};

}  // namespace

QString notificationAuthorizationStatusName(NotificationAuthorizationStatus status) {
  for (const auto& [candidate, name] : kNames) {
    if (candidate == status) return QString::fromLatin1(name);
  }
  return {};
}

std::optional<NotificationAuthorizationStatus> parseNotificationAuthorizationStatus(const QString& name) {
  for (const auto& [status, candidate] : kNames) {
    if (name == QLatin1String(candidate)) return status;
  }
  return std::nullopt;
}

}  // namespace kestrix::platform
