/*
 * Converts a sampling setting to and from JSON; toJson always writes both fields, and fromJson
 * requires both.
 */
#include "analytics/state/transformer_config_sample.h"

namespace kestrix::analytics {

Json TransformerConfigSample::toJson() const {
  Json json = Json::object();
  json["percent"] = percent;
  json["path"] = toJsonText(path);
  return json;
}

TransformerConfigSample TransformerConfigSample::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("a transformer sample"));
  return TransformerConfigSample{readRequiredInteger(json, "percent"),
                                 readRequiredText(json, "path")};
}

}  // namespace kestrix::analytics
