/*
 * Builds a simulated device's push profile from a JSON object in which every key is optional. A
 * present value of the wrong type, or an unknown status name, throws DeviceProfileError naming the
 * key. It also makes the data-only messages that stand for push actions.
 */
#include "platform/push/push_device_profile.h"

#include <QUuid>

#include "platform/device/device_profile_error.h"

namespace kestrix::platform {
namespace {

std::optional<QString> text(const QJsonObject& json, const char* key) {
  const QJsonValue value = json.value(QLatin1String(key));
  if (value.isUndefined()) return std::nullopt;
  // A present null or number is rejected too; only an absent key means the value was not given.
  if (!value.isString()) throw DeviceProfileError(QLatin1String(key), QStringLiteral("is not a text"));
  return value.toString();
}

std::optional<NotificationAuthorizationStatus> status(const QJsonObject& json, const char* key) {
  const std::optional<QString> name = text(json, key);
  if (!name) return std::nullopt;
  const auto parsed = parseNotificationAuthorizationStatus(*name);
  if (!parsed) {
    throw DeviceProfileError(QLatin1String(key),
                             QStringLiteral("is not \"authorized\", \"denied\", \"provisional\" or \"notDetermined\""));
  }
  return parsed;
}

}  // namespace

PushDeviceProfile PushDeviceProfile::fromJson(const QJsonObject& json) {
  PushDeviceProfile profile;
  if (const auto value = status(json, "notificationStatus")) profile.notificationStatus = *value;
  if (const auto value = status(json, "notificationPromptAnswer")) profile.promptAnswer = *value;
  profile.token = text(json, "pushToken");
  // The message, with its id and sent time, is made at the moment the profile is read.
  if (const auto action = text(json, "initialPushAction")) profile.initialMessage = pushActionMessage(*action);
  if (const QJsonValue available = json.value(QLatin1String("pushServiceAvailable")); !available.isUndefined()) {
    if (!available.isBool()) {
      throw DeviceProfileError(QStringLiteral("pushServiceAvailable"), QStringLiteral("is not true or false"));
    }
    profile.serviceAvailable = available.toBool();
  }
  return profile;
}

RemoteMessage pushActionMessage(const QString& action) {
  // Only data, id and sent time are set; notification stays unset, so the message is data-only.
  RemoteMessage message;
  message.data.insert("action", action);
  message.messageId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  message.sentTime = QDateTime::currentDateTimeUtc();
  return message;
}

}  // namespace kestrix::platform
