#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "kestrix_core/account/data_models/web_profile/survey_results.h"

namespace kestrix::core {

// The user's web profile from the user-profile service: whether onboarding may be skipped
// and the web questionnaire's results.
struct WebProfile {
  std::optional<bool> skipOnboarding;           // "skipOnboarding"
  std::optional<SurveyResults> surveyResults;   // "surveyResults"; absent or null gives none

  // Throws TypeException when `json` is not an object or a value has the wrong kind.
  static WebProfile fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;

  bool operator==(const WebProfile&) const = default;
};

}  // namespace kestrix::core
