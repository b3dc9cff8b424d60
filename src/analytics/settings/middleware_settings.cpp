/*
 * Parses the middleware settings object. An absent "routingRules" leaves the list empty; otherwise
 * each rule is parsed in order, and one malformed rule throws and fails the whole object.
 */
#include "analytics/settings/middleware_settings.h"

namespace kestrix::analytics {

MiddlewareSettings MiddlewareSettings::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("the middleware settings"));
  MiddlewareSettings settings;
  if (const Json* rules = readOptionalArray(json, "routingRules")) {
    for (const Json& rule : *rules) settings.routingRules.push_back(RoutingRule::fromJson(rule));
  }
  return settings;
}

}  // namespace kestrix::analytics
