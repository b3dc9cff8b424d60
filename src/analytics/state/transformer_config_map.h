#pragma once

#include <QString>
#include <optional>

#include "analytics/event/json_fields.h"

namespace kestrix::analytics {

// What a transformer does to one field: {"set" (any value), "copy", "move" (texts),
// "to_string" (boolean)}, each optional and written when present.
struct TransformerConfigMap {
  std::optional<Json> set;
  std::optional<QString> copy;
  std::optional<QString> move;
  std::optional<bool> toString;

  Json toJson() const;
  static TransformerConfigMap fromJson(const Json& json);

  friend bool operator==(const TransformerConfigMap&, const TransformerConfigMap&) = default;
};

}  // namespace kestrix::analytics
