#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "analytics/event/json_fields.h"
#include "analytics/state/transformer_config_map.h"
#include "analytics/state/transformer_config_sample.h"

namespace kestrix::analytics {

// The configuration of a transformer: {"allow", "drop" (objects of text to array of text),
// "sample", "map" (object of text to TransformerConfigMap)}, each optional and written when
// present, entries in their order.
struct TransformerConfig {
  using KeyedTexts = std::vector<std::pair<QString, QStringList>>;
  using KeyedMaps = std::vector<std::pair<QString, TransformerConfigMap>>;

  std::optional<KeyedTexts> allow;
  std::optional<KeyedTexts> drop;
  std::optional<TransformerConfigSample> sample;
  std::optional<KeyedMaps> map;

  Json toJson() const;
  static TransformerConfig fromJson(const Json& json);

  friend bool operator==(const TransformerConfig&, const TransformerConfig&) = default;
};

}  // namespace kestrix::analytics
