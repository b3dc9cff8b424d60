#pragma once

#include <QString>

#include "analytics/event/json_fields.h"

namespace kestrix::analytics {

// The sampling of a transformer: {"percent" (integer), "path" (text)}, both required.
struct TransformerConfigSample {
  qint64 percent = 0;
  QString path;

  Json toJson() const;
  static TransformerConfigSample fromJson(const Json& json);

  friend bool operator==(const TransformerConfigSample&, const TransformerConfigSample&) = default;
};

}  // namespace kestrix::analytics
