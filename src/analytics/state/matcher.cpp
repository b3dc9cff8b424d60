/*
 * Converts a routing rule's matcher to and from {"type", "ir"}; fromJson throws unless the value
 * is an object with both as texts.
 */
#include "analytics/state/matcher.h"

namespace kestrix::analytics {

Json Matcher::toJson() const {
  Json json = Json::object();
  json["type"] = toJsonText(type);
  json["ir"] = toJsonText(ir);
  return json;
}

Matcher Matcher::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("a matcher"));
  return Matcher{readRequiredText(json, "type"), readRequiredText(json, "ir")};
}

}  // namespace kestrix::analytics
