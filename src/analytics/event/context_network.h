/*
 * Declares the network context record. Its two flags default to false and are compared together
 * with the custom keys by the defaulted equality.
 */
#pragma once

#include "analytics/event/json_extendable.h"

namespace kestrix::analytics {

// The device's network connections.
struct ContextNetwork : JsonExtendable {
  bool cellular = false;
  bool wifi = false;

  Json toJson() const;
  static ContextNetwork fromJson(const Json& json);

  friend bool operator==(const ContextNetwork&, const ContextNetwork&) = default;
};

}  // namespace kestrix::analytics
