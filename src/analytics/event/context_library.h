#pragma once

#include <QString>

#include "analytics/event/json_extendable.h"

namespace kestrix::analytics {

// The analytics library that produced an event.
struct ContextLibrary : JsonExtendable {
  QString name;
  QString version;

  Json toJson() const;
  static ContextLibrary fromJson(const Json& json);

  friend bool operator==(const ContextLibrary&, const ContextLibrary&) = default;
};

}  // namespace kestrix::analytics
