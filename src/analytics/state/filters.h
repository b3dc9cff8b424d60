#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "analytics/event/json_fields.h"
#include "analytics/state/routing_rule.h"

namespace kestrix::analytics {

// The value of the filters slice: routing rules by name, in their order. Written as a JSON
// object with one member per rule.
using Filters = std::vector<std::pair<QString, RoutingRule>>;

Json filtersToJson(const Filters& filters);
Filters filtersFromJson(const Json& json);

}  // namespace kestrix::analytics
