#pragma once

#include <vector>

#include "analytics/event/json_fields.h"
#include "analytics/state/routing_rule.h"

namespace kestrix::analytics {

// The routing rules of the settings document ("routingRules"; absent means none).
struct MiddlewareSettings {
  std::vector<RoutingRule> routingRules;

  static MiddlewareSettings fromJson(const Json& json);

  friend bool operator==(const MiddlewareSettings&, const MiddlewareSettings&) = default;
};

}  // namespace kestrix::analytics
