/*
 * Converts the profile's six optional concern flags between a JSON object with snake_case keys and
 * the Concerns struct, using the shared json_fields helpers in both directions.
 */
#include "kestrix_core/account/data_models/web_profile/concerns.h"

#include "kestrix_core/account/data_models/json_fields.h"

namespace kestrix::core {

using json_fields::optionalBool;

Concerns Concerns::fromJson(const nlohmann::ordered_json& json) {
  // Rejects a non-object first; inside an object each key is optional and read through
  // optionalBool.
  json_fields::requireObject(json, "The concerns");
  // Aggregate initialization is positional, so these values must stay in the struct's member
  // order.
  return {optionalBool(json, "text_and_calls"),        optionalBool(json, "device_against_spyware"),
          optionalBool(json, "location"),              optionalBool(json, "personal_data"),
          optionalBool(json, "social_media_accounts"), optionalBool(json, "online_anonymity")};
}

nlohmann::ordered_json Concerns::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["text_and_calls"] = json_fields::toJson(textAndCalls);
  json["device_against_spyware"] = json_fields::toJson(deviceAgainstSpyware);
  json["location"] = json_fields::toJson(location);
  json["personal_data"] = json_fields::toJson(personalData);
  json["social_media_accounts"] = json_fields::toJson(socialMediaAccounts);
  json["online_anonymity"] = json_fields::toJson(onlineAnonymity);
  return json;
}

}  // namespace kestrix::core
