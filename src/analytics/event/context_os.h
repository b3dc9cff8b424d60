#pragma once

#include <QString>

#include "analytics/event/json_extendable.h"

namespace kestrix::analytics {

// The operating system of the device.
struct ContextOS : JsonExtendable {
  QString name;
  QString version;

  Json toJson() const;
  static ContextOS fromJson(const Json& json);

  friend bool operator==(const ContextOS&, const ContextOS&) = default;
};

}  // namespace kestrix::analytics
