#include "platform/push/push_device_profile.h"

#include <QUuid>
#include <stdexcept>

namespace kestrix::platform {
namespace {

[[noreturn]] void unusable(const char* key) {
  throw std::invalid_argument(std::string("Push device profile: unusable value of \"") + key + "\"");
}

std::optional<QString> text(const QJsonObject& json, const char* key) {
  const QJsonValue value = json.value(QLatin1String(key));
  if (value.isUndefined()) return std::nullopt;
  if (!value.isString()) unusable(key);
  return value.toString();
}

std::optional<NotificationAuthorizationStatus> status(const QJsonObject& json, const char* key) {
  const std::optional<QString> name = text(json, key);
  if (!name) return std::nullopt;
  const auto parsed = parseNotificationAuthorizationStatus(*name);
  if (!parsed) unusable(key);
  return parsed;
}

}  // namespace

PushDeviceProfile PushDeviceProfile::fromJson(const QJsonObject& json) {
  PushDeviceProfile profile;
  if (const auto value = status(json, "notificationStatus")) profile.notificationStatus = *value;
  if (const auto value = status(json, "notificationPromptAnswer")) profile.promptAnswer = *value;
  profile.token = text(json, "pushToken");
  if (const auto action = text(json, "initialPushAction")) profile.initialMessage = pushActionMessage(*action);
  if (const QJsonValue available = json.value(QLatin1String("pushServiceAvailable")); !available.isUndefined()) {
    if (!available.isBool()) unusable("pushServiceAvailable");
    profile.serviceAvailable = available.toBool();
  }
  return profile;
}

RemoteMessage pushActionMessage(const QString& action) {
  RemoteMessage message;
  message.data.insert("action", action);
  message.messageId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  message.sentTime = QDateTime::currentDateTimeUtc();
  return message;
}

}  // namespace kestrix::platform
