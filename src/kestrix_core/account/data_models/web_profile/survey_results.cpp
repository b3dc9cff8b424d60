/*
 * Maps the survey results object to and from its two optional parts and hands each present part to
 * Concerns or Responses.
 */
#include "kestrix_core/account/data_models/web_profile/survey_results.h"

#include "kestrix_core/account/data_models/json_fields.h"

namespace kestrix::core {

SurveyResults SurveyResults::fromJson(const nlohmann::ordered_json& json) {
  json_fields::requireObject(json, "The survey results");
  SurveyResults results;
  if (const auto* concerns = json_fields::optionalObject(json, "concerns")) {
    results.concerns = Concerns::fromJson(*concerns);
  }
  if (const auto* responses = json_fields::optionalObject(json, "responses")) {
    results.responses = Responses::fromJson(*responses);
  }
  return results;
}

nlohmann::ordered_json SurveyResults::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  // An absent part is written as null rather than left out, so both keys are always present, and
  // fromJson reads that null back as absent.
  json["concerns"] = concerns ? concerns->toJson() : nlohmann::ordered_json(nullptr);
  json["responses"] = responses ? responses->toJson() : nlohmann::ordered_json(nullptr);
  return json;
}

}  // namespace kestrix::core
