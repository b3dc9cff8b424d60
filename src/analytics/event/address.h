#pragma once

#include <QString>
#include <optional>

#include "analytics/event/json_extendable.h"

namespace kestrix::analytics {

// A postal address of user or group traits.
struct Address : JsonExtendable {
  std::optional<QString> city;
  std::optional<QString> country;
  std::optional<QString> postalCode;
  std::optional<QString> state;
  std::optional<QString> street;

  Json toJson() const;
  static Address fromJson(const Json& json);

  friend bool operator==(const Address&, const Address&) = default;
};

}  // namespace kestrix::analytics
