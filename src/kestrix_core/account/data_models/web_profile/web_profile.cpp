/*
 * Reads and writes the web profile: the optional skipOnboarding flag and, when its key holds an
 * object, the nested survey results.
 */
#include "kestrix_core/account/data_models/web_profile/web_profile.h"

#include "kestrix_core/account/data_models/json_fields.h"

namespace kestrix::core {

WebProfile WebProfile::fromJson(const nlohmann::ordered_json& json) {
  json_fields::requireObject(json, "The web profile");
  WebProfile profile;
  profile.skipOnboarding = json_fields::optionalBool(json, "skipOnboarding");
  if (const auto* results = json_fields::optionalObject(json, "surveyResults")) {
    profile.surveyResults = SurveyResults::fromJson(*results);
  }
  return profile;
}

nlohmann::ordered_json WebProfile::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["skipOnboarding"] = json_fields::toJson(skipOnboarding);
  // Both keys are always written, and an absent survey result becomes null, which fromJson reads
  // back as absent.
  json["surveyResults"] = surveyResults ? surveyResults->toJson() : nlohmann::ordered_json(nullptr);
  return json;
}

}  // namespace kestrix::core
