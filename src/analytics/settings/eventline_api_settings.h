#pragma once

#include <optional>

#include "analytics/event/json_fields.h"
#include "analytics/settings/middleware_settings.h"

namespace kestrix::analytics {

// The settings document served for the analytics project: "integrations" (required object:
// destination key to settings) and "middlewareSettings" (optional; read, not used).
struct EventlineAPISettings {
  Json integrations = Json::object();
  std::optional<MiddlewareSettings> middlewareSettings;

  static EventlineAPISettings fromJson(const Json& json);
};

}  // namespace kestrix::analytics
