/*
 * Builds the settings from a parsed JSON document: it must be an object holding an "integrations"
 * object, while "middlewareSettings" is parsed only when present and otherwise leaves the optional
 * empty.
 */
#include "analytics/settings/eventline_api_settings.h"

namespace kestrix::analytics {

EventlineAPISettings EventlineAPISettings::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("the settings document"));
  EventlineAPISettings settings;
  settings.integrations = readRequiredObject(json, "integrations");
  if (const Json* middleware = readOptionalObject(json, "middlewareSettings")) {
    settings.middlewareSettings = MiddlewareSettings::fromJson(*middleware);
  }
  return settings;
}

}  // namespace kestrix::analytics
