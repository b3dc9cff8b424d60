/*
 * Converts the named routing rules to and from one JSON object with one member per rule name.
 */
#include "analytics/state/filters.h"

namespace kestrix::analytics {

Json filtersToJson(const Filters& filters) {
  Json json = Json::object();
  // Members are assigned by key, so when two rules share a name only the later rule's JSON is
  // kept.
  for (const auto& [name, rule] : filters) json[toJsonText(name)] = rule.toJson();
  return json;
}

Filters filtersFromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("the filters"));
  Filters filters;
  // Rules come back in the order in which the JSON object iterates its members.
  for (auto it = json.begin(); it != json.end(); ++it) {
    filters.emplace_back(QString::fromStdString(it.key()), RoutingRule::fromJson(it.value()));
  }
  return filters;
}

}  // namespace kestrix::analytics
