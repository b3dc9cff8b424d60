/*
 * Converts what a transformer does to one field to and from JSON.
 */
#include "analytics/state/transformer_config_map.h"

namespace kestrix::analytics {

Json TransformerConfigMap::toJson() const {
  Json json = Json::object();
  if (set) json["set"] = *set;
  writeIfPresent(json, "copy", copy);
  writeIfPresent(json, "move", move);
  writeIfPresent(json, "to_string", toString);
  return json;
}

TransformerConfigMap TransformerConfigMap::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("a transformer map"));
  TransformerConfigMap map;
  const auto set = json.find("set");
  // "set" accepts any JSON value except null, which reads as absent: a set holding null is written
  // as null by toJson but comes back without set.
  if (set != json.end() && !set->is_null()) map.set = *set;
  map.copy = readOptionalText(json, "copy");
  map.move = readOptionalText(json, "move");
  map.toString = readOptionalBool(json, "to_string");
  return map;
}

}  // namespace kestrix::analytics
