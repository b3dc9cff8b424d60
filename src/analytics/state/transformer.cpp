/*
 * Converts one transformer to and from JSON, passing its config, when there is one, to
 * TransformerConfig.
 */
#include "analytics/state/transformer.h"

namespace kestrix::analytics {

Json Transformer::toJson() const {
  Json json = Json::object();
  json["type"] = toJsonText(type);
  if (config) json["config"] = config->toJson();
  return json;
}

Transformer Transformer::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("a transformer"));
  Transformer transformer;
  transformer.type = readRequiredText(json, "type");
  // An absent config stays empty; its contents are checked by TransformerConfig::fromJson.
  if (const Json* config = readOptionalObject(json, "config")) {
    transformer.config = TransformerConfig::fromJson(*config);
  }
  return transformer;
}

}  // namespace kestrix::analytics
