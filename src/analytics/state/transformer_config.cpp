/*
 * Converts a transformer configuration to and from JSON. Keyed entries are held as vectors of
 * pairs rather than maps: reading keeps the order in which the Json object yields its keys, and
 * writing walks the vector in order. Texts and field maps are converted entry by entry, and any
 * malformed entry fails the whole configuration.
 */
#include "analytics/state/transformer_config.h"

#include "analytics/event/json_format_error.h"

namespace kestrix::analytics {
namespace {

Json keyedTextsToJson(const TransformerConfig::KeyedTexts& entries) {
  Json json = Json::object();
  for (const auto& [key, texts] : entries) {
    Json list = Json::array();
    for (const QString& text : texts) list.push_back(toJsonText(text));
    // Assigning by key means a key repeated in the entries keeps only its last list in the output.
    json[toJsonText(key)] = std::move(list);
  }
  return json;
}

// Returns nullopt when the key gives no object. Otherwise it fails on the first value that is not
// an array or element that is not text: {"allow":{"a":["x",1]}} throws a message naming "allow".
std::optional<TransformerConfig::KeyedTexts> readKeyedTexts(const Json& json, const char* key) {
  const Json* object = readOptionalObject(json, key);
  if (!object) return std::nullopt;
  TransformerConfig::KeyedTexts entries;
  for (auto it = object->begin(); it != object->end(); ++it) {
    if (!it->is_array())
      throw JsonFormatError(
          QStringLiteral("Expected arrays of texts in \"%1\"").arg(QLatin1String(key)));
    QStringList texts;
    for (const Json& text : *it) {
      if (!text.is_string())
        throw JsonFormatError(
            QStringLiteral("Expected arrays of texts in \"%1\"").arg(QLatin1String(key)));
      texts.append(fromJsonText(text));
    }
    // it.key() gives the JSON key as a UTF-8 std::string, which is converted to QString here.
    entries.emplace_back(QString::fromStdString(it.key()), std::move(texts));
  }
  return entries;
}

}  // namespace

Json TransformerConfig::toJson() const {
  Json json = Json::object();
  if (allow) json["allow"] = keyedTextsToJson(*allow);
  if (drop) json["drop"] = keyedTextsToJson(*drop);
  if (sample) json["sample"] = sample->toJson();
  if (map) {
    Json maps = Json::object();
    for (const auto& [key, entry] : *map) maps[toJsonText(key)] = entry.toJson();
    json["map"] = std::move(maps);
  }
  return json;
}

TransformerConfig TransformerConfig::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("a transformer configuration"));
  TransformerConfig config;
  config.allow = readKeyedTexts(json, "allow");
  config.drop = readKeyedTexts(json, "drop");
  if (const Json* sample = readOptionalObject(json, "sample")) {
    config.sample = TransformerConfigSample::fromJson(*sample);
  }
  if (const Json* maps = readOptionalObject(json, "map")) {
    KeyedMaps entries;
    for (auto it = maps->begin(); it != maps->end(); ++it) {
      // The shape of each value is checked by TransformerConfigMap::fromJson.
      entries.emplace_back(QString::fromStdString(it.key()), TransformerConfigMap::fromJson(*it));
    }
    config.map = std::move(entries);
  }
  return config;
}

}  // namespace kestrix::analytics
