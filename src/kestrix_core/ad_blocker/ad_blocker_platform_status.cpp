/*
 * Reads the host's ad-blocker status map into AdBlockerPlatformStatus. An absent or null key keeps
 * the field's default, and a present value of the wrong type throws std::invalid_argument naming
 * the key.
 */
#include "kestrix_core/ad_blocker/ad_blocker_platform_status.h"

#include <stdexcept>
#include <string>

#include "platform/channels/encodable_value.h"

namespace kestrix::core {
namespace {

using platform::EncodableMap;
using platform::EncodableValue;

// The value of `key`, or nullptr when it is absent or null.
const EncodableValue* present(const EncodableMap& map, const char* key) {
  // A null value counts as absent, so the helpers below give the default for it instead of a type
  // error.
  const EncodableValue* value = map.find(EncodableValue(key));
  return value && !value->isNull() ? value : nullptr;
}

[[noreturn]] void wrongType(const char* key, const char* expected) {
  throw std::invalid_argument(std::string("The ad-blocker status's \"") + key + "\" is not " + expected);
}

std::optional<QString> text(const EncodableMap& map, const char* key) {
  const EncodableValue* value = present(map, key);
  if (!value) return std::nullopt;
  if (!value->holds<QString>()) wrongType(key, "a string");
  return value->get<QString>();
}

std::optional<qint64> integer(const EncodableMap& map, const char* key) {
  const EncodableValue* value = present(map, key);
  if (!value) return std::nullopt;
  // toInt64 gives nothing for a value that isn't an integer, and that throws here rather than
  // being treated as absent.
  const std::optional<qint64> number = value->toInt64();
  if (!number) wrongType(key, "an integer");
  return number;
}

}  // namespace

AdBlockerPlatformStatus AdBlockerPlatformStatus::fromMap(const EncodableMap& map) {
  AdBlockerPlatformStatus status;
  if (const EncodableValue* enabled = present(map, "extensionEnabled")) {
    if (!enabled->holds<bool>()) wrongType("extensionEnabled", "a boolean");
    status.extensionEnabled = enabled->get<bool>();
  }
  status.rulesVersion = text(map, "rulesVersion");
  if (const auto updatedAt = integer(map, "rulesUpdatedAt")) {
    // Milliseconds since the epoch are turned into local time, e.g. 0 becomes the epoch's moment
    // in the device's time zone.
    status.rulesUpdatedAt = QDateTime::fromMSecsSinceEpoch(*updatedAt).toLocalTime();
  }
  status.rulesCount = integer(map, "rulesCount").value_or(0);
  status.rulesTier = text(map, "rulesTier");
  return status;
}

}  // namespace kestrix::core
