#pragma once

#include <QString>
#include <optional>

#include "analytics/event/json_fields.h"
#include "analytics/state/transformer_config.h"

namespace kestrix::analytics {

// One transformer of a routing rule: {"type" (required text), "config" (when present)}.
struct Transformer {
  QString type;
  std::optional<TransformerConfig> config;

  Json toJson() const;
  static Transformer fromJson(const Json& json);

  friend bool operator==(const Transformer&, const Transformer&) = default;
};

}  // namespace kestrix::analytics
