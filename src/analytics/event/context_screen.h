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

  // Written alike: the density bit for bit (0.0 and -0.0 are written differently).
  friend bool operator==(const ContextScreen& a, const ContextScreen& b) {
    return a.height == b.height && a.width == b.width && sameNumber(a.density, b.density) &&
           static_cast<const JsonExtendable&>(a) == static_cast<const JsonExtendable&>(b);
  }
};

}  // namespace kestrix::analytics
