/*
 * Converts the user record to and from JSON, with the traits converted by their own types.
 */
#include "analytics/state/user_info.h"

namespace kestrix::analytics {

Json UserInfo::toJson() const {
  Json json = Json::object();
  json["anonymousId"] = toJsonText(anonymousId);
  writeIfPresent(json, "userId", userId);
  if (userTraits) json["userTraits"] = userTraits->toJson();
  if (groupTraits) json["groupTraits"] = groupTraits->toJson();
  return json;
}

UserInfo UserInfo::fromJson(const Json& json) {
  requireObjectValue(json, QStringLiteral("the user record"));
  UserInfo info;
  // Only anonymousId is required, so a record without it fails as a whole; no id is made up here.
  info.anonymousId = readRequiredText(json, "anonymousId");
  info.userId = readOptionalText(json, "userId");
  if (const Json* traits = readOptionalObject(json, "userTraits")) {
    info.userTraits = UserTraits::fromJson(*traits);
  }
  if (const Json* traits = readOptionalObject(json, "groupTraits")) {
    info.groupTraits = GroupTraits::fromJson(*traits);
  }
  return info;
}

}  // namespace kestrix::analytics
