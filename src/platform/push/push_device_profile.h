#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "platform/push/notification_authorization_status.h"
#include "platform/push/remote_message.h"

namespace kestrix::platform {

// The simulated device behind SimulatedPushService.
struct PushDeviceProfile {
  // The notification permission before the first request.
  NotificationAuthorizationStatus notificationStatus = NotificationAuthorizationStatus::notDetermined;
  // What the user answers when prompted.
  NotificationAuthorizationStatus promptAnswer = NotificationAuthorizationStatus::authorized;
  // The device's push token; a random one is made when none is given.
  std::optional<QString> token;
  // The message whose notification launched the app, if any.
  std::optional<RemoteMessage> initialMessage;
  // Whether the push service starts; when false it refuses "initializeApp".
  bool serviceAvailable = true;

  // Reads "notificationStatus" and "notificationPromptAnswer" (status names), "pushToken"
  // (text), "initialPushAction" (the action of a launching message) and
  // "pushServiceAvailable" (boolean); absent keys keep their defaults. Throws std::invalid_argument naming the key of a value it cannot use.
  static PushDeviceProfile fromJson(const QJsonObject& json);
};

// A message as the sender of the app's push actions makes it: the data {"action": action},
// a fresh message id and the current time.
RemoteMessage pushActionMessage(const QString& action);

}  // namespace kestrix::platform
