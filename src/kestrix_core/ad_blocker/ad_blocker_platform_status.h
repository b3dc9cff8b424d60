#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "platform/channels/encodable_map.h"

namespace kestrix::core {

// What the host reports of the browser's content blocker: whether its extension is on in the
// system settings, and the rule list it last loaded.
struct AdBlockerPlatformStatus {
  bool extensionEnabled = false;
  std::optional<QString> rulesVersion;
  // Local date and time.
  std::optional<QDateTime> rulesUpdatedAt;
  qint64 rulesCount = 0;
  std::optional<QString> rulesTier;

  // From the host's answer: "extensionEnabled" (bool), "rulesVersion" (string),
  // "rulesUpdatedAt" (integer, milliseconds since the epoch, 32 or 64 bits), "rulesCount"
  // (integer), "rulesTier" (string); an absent or null key keeps the default. A value of
  // another type throws std::invalid_argument naming the key.
  static AdBlockerPlatformStatus fromMap(const platform::EncodableMap& map);

  friend bool operator==(const AdBlockerPlatformStatus&, const AdBlockerPlatformStatus&) = default;
};

}  // namespace kestrix::core
