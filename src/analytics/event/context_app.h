#pragma once

#include <QString>

#include "analytics/event/json_extendable.h"

namespace kestrix::analytics {

// The application in an event context.
struct ContextApp : JsonExtendable {
  QString build;
  QString name;
  QString namespace_;  // "namespace" in JSON
  QString version;

  Json toJson() const;
  static ContextApp fromJson(const Json& json);

  friend bool operator==(const ContextApp&, const ContextApp&) = default;
};

}  // namespace kestrix::analytics
