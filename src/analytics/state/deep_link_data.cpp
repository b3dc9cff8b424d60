/*
 * Converts a deep link to and from a two-member JSON object. fromJson throws unless the value is
 * an object carrying both "referringApplication" and "url" as texts.
 */
#include "analytics/state/deep_link_data.h"

namespace kestrix::analytics {

Json DeepLinkData::toJson() const {
  Json json = Json::object();
  json["referringApplication"] = toJsonText(referringApplication);
  json["url"] = toJsonText(url);
  return json;
}

DeepLinkData DeepLinkData::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("deep link data"));
  return DeepLinkData{readRequiredText(json, "referringApplication"),
                      readRequiredText(json, "url")};
}

}  // namespace kestrix::analytics
