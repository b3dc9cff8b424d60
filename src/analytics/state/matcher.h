#pragma once

#include <QString>

#include "analytics/event/json_fields.h"

namespace kestrix::analytics {

// One matcher of a routing rule: {"type", "ir"}, both required texts.
struct Matcher {
  QString type;
  QString ir;

  Json toJson() const;
  static Matcher fromJson(const Json& json);

  friend bool operator==(const Matcher&, const Matcher&) = default;
};

}  // namespace kestrix::analytics
