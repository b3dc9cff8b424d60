#pragma once

#include <QtGlobal>
#include <optional>

#include "analytics/event/json_extendable.h"

namespace kestrix::analytics {

// The device's screen: integer height and width, optional floating-point density.
struct ContextScreen : JsonExtendable {
  qint64 height = 0;
  qint64 width = 0;
  std::optional<double> density;

  Json toJson() const;
  static ContextScreen fromJson(const Json& json);

  friend bool operator==(const ContextScreen&, const ContextScreen&) = default;
};

}  // namespace kestrix::analytics
