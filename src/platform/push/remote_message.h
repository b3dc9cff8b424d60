#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/channels/encodable_value.h"

namespace kestrix::platform {

// One push message as the messaging service delivers it. The app reads its data map (the
// sender's key/value payload) and reports the whole message in its map form.
struct RemoteMessage {
  std::optional<QString> senderId;
  std::optional<QString> category;
  std::optional<QString> collapseKey;
  bool contentAvailable = false;
  EncodableMap data;
  std::optional<QString> from;
  std::optional<QString> messageId;
  std::optional<QString> messageType;
  bool mutableContent = false;
  // The visible part (title, body, ...), as sent; none for a data-only message.
  std::optional<EncodableMap> notification;
  std::optional<QDateTime> sentTime;
  std::optional<QString> threadId;
  std::optional<qint64> ttl;

  // The channel form: a map with the keys of toMap(), the sent time in milliseconds since
  // the epoch.
  EncodableValue toEncodable() const;
  // Reads the channel form; absent or null entries stay unset. Throws std::invalid_argument
  // naming the key of an entry of the wrong kind, or when `value` is not a map.
  static RemoteMessage fromEncodable(const EncodableValue& value);

  // The map form that analytics receives, keys in this order: "senderId", "category",
  // "collapseKey", "contentAvailable", "data", "from", "messageId", "messageType",
  // "mutableContent", "notification", "sentTime", "threadId", "ttl" (null when unset).
  // Throws std::invalid_argument for data that JSON cannot hold (a map with a non-text key).
  nlohmann::ordered_json toMap() const;

  friend bool operator==(const RemoteMessage&, const RemoteMessage&) = default;
};

}  // namespace kestrix::platform
