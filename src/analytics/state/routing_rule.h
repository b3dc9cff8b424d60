#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "analytics/event/json_fields.h"
#include "analytics/state/matcher.h"
#include "analytics/state/transformer.h"

namespace kestrix::analytics {

// A routing rule of the destination settings: {"scope", "target_type" (required texts),
// "matchers" (absent: empty), "transformers" (arrays of transformers; absent: empty),
// "destinationName" (written when present)}.
struct RoutingRule {
  QString scope;
  QString targetType;
  std::vector<Matcher> matchers;
  std::vector<std::vector<Transformer>> transformers;
  std::optional<QString> destinationName;

  Json toJson() const;
  static RoutingRule fromJson(const Json& json);

  friend bool operator==(const RoutingRule&, const RoutingRule&) = default;
};

}  // namespace kestrix::analytics
