/*
 * Converts a push message to and from the channel's map form, and to an ordered JSON map. Reading
 * is strict: a null or absent entry leaves the field unset, but a present entry of another kind
 * throws std::invalid_argument naming its key, so a half-read message is never returned.
 */
#include "platform/push/remote_message.h"

#include <stdexcept>

#include "platform/channels/encodable_conversions.h"

namespace kestrix::platform {
namespace {

// Null counts as absent, so the null that toEncodable() writes for an unset field reads back as
// unset.
const EncodableValue* entry(const EncodableMap& map, const char* key) {
  const EncodableValue* value = map.find(key);
  return value && !value->isNull() ? value : nullptr;
}

[[noreturn]] void wrongKind(const char* key) {
  throw std::invalid_argument(std::string("Push message entry \"") + key + "\" has the wrong kind");
}

std::optional<QString> text(const EncodableMap& map, const char* key) {
  const EncodableValue* value = entry(map, key);
  if (!value) return std::nullopt;
  if (!value->holds<QString>()) wrongKind(key);
  return value->get<QString>();
}

bool flag(const EncodableMap& map, const char* key) {
  const EncodableValue* value = entry(map, key);
  // An absent or null flag reads as false, matching the fields' defaults.
  if (!value) return false;
  if (!value->holds<bool>()) wrongKind(key);
  return value->get<bool>();
}

std::optional<qint64> number(const EncodableMap& map, const char* key) {
  const EncodableValue* value = entry(map, key);
  if (!value) return std::nullopt;
  // Takes whatever integer forms toInt64() accepts; any other kind throws.
  const std::optional<qint64> result = value->toInt64();
  if (!result) wrongKind(key);
  return result;
}

std::optional<EncodableMap> submap(const EncodableMap& map, const char* key) {
  const EncodableValue* value = entry(map, key);
  if (!value) return std::nullopt;
  if (!value->holds<EncodableMap>()) wrongKind(key);
  return value->get<EncodableMap>();
}

EncodableValue optionalValue(const std::optional<QString>& value) {
  return value ? EncodableValue(*value) : EncodableValue();
}

}  // namespace

// Keys are inserted in the order toMap() documents. Unset optionals become null rather than being
// left out, while the booleans and data are always present.
EncodableValue RemoteMessage::toEncodable() const {
  EncodableMap map;
  map.insert("senderId", optionalValue(senderId));
  map.insert("category", optionalValue(category));
  map.insert("collapseKey", optionalValue(collapseKey));
  map.insert("contentAvailable", contentAvailable);
  map.insert("data", data);
  map.insert("from", optionalValue(from));
  map.insert("messageId", optionalValue(messageId));
  map.insert("messageType", optionalValue(messageType));
  map.insert("mutableContent", mutableContent);
  map.insert("notification", notification ? EncodableValue(*notification) : EncodableValue());
  // A sent time one second after the epoch is written as 1000.
  map.insert("sentTime", sentTime ? EncodableValue(sentTime->toMSecsSinceEpoch()) : EncodableValue());
  map.insert("threadId", optionalValue(threadId));
  map.insert("ttl", ttl ? EncodableValue(*ttl) : EncodableValue());
  return map;
}

RemoteMessage RemoteMessage::fromEncodable(const EncodableValue& value) {
  const auto* map = value.getIf<EncodableMap>();
  if (!map) throw std::invalid_argument("A push message is a map");
  RemoteMessage message;
  message.senderId = text(*map, "senderId");
  message.category = text(*map, "category");
  message.collapseKey = text(*map, "collapseKey");
  message.contentAvailable = flag(*map, "contentAvailable");
  // A missing data map reads as empty, since data is not optional.
  message.data = submap(*map, "data").value_or(EncodableMap());
  message.from = text(*map, "from");
  message.messageId = text(*map, "messageId");
  message.messageType = text(*map, "messageType");
  message.mutableContent = flag(*map, "mutableContent");
  message.notification = submap(*map, "notification");
  if (const auto millis = number(*map, "sentTime")) {
    // Read back in UTC, so a time written by toEncodable() returns as the same instant.
    message.sentTime = QDateTime::fromMSecsSinceEpoch(*millis, Qt::UTC);
  }
  message.threadId = text(*map, "threadId");
  message.ttl = number(*map, "ttl");
  return message;
}

nlohmann::ordered_json RemoteMessage::toMap() const { return toJson(toEncodable()); }

}  // namespace kestrix::platform
