#pragma once

#include <QString>
#include <optional>

#include "analytics/event/json_extendable.h"

namespace kestrix::analytics {

// The device in an event context. The advertising fields are written by the
// advertising-identifier plugin, the token is the device's push registration token.
struct ContextDevice : JsonExtendable {
  std::optional<QString> id;
  QString manufacturer;
  QString model;
  QString name;
  QString type;
  std::optional<bool> adTrackingEnabled;
  std::optional<QString> advertisingId;
  std::optional<QString> trackingStatus;
  std::optional<QString> token;

  Json toJson() const;
  static ContextDevice fromJson(const Json& json);

  friend bool operator==(const ContextDevice&, const ContextDevice&) = default;
};

}  // namespace kestrix::analytics
