#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "kestrix_core/account/data_models/web_profile/concerns.h"
#include "kestrix_core/account/data_models/web_profile/responses.h"

namespace kestrix::core {

// The web questionnaire's results: "concerns" and "responses", each decoded only when
// present and not null.
struct SurveyResults {
  std::optional<Concerns> concerns;
  std::optional<Responses> responses;

  static SurveyResults fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;

  bool operator==(const SurveyResults&) const = default;
};

}  // namespace kestrix::core
