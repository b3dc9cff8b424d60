#pragma once

#include <QString>
#include <optional>

#include <nlohmann/json.hpp>

#include "kestrix_core/account/data_models/json_fields.h"

namespace kestrix::core {

// One answer of the web questionnaire: its text ("label") and identifier ("id"). Each
// question has its own answer kind (the aliases below), all of this shape.
template <typename Question>
struct SurveyAnswer {
  std::optional<QString> label;
  std::optional<QString> id;

  // Throws TypeException when `json` is not an object or a field is not text.
  static SurveyAnswer fromJson(const nlohmann::ordered_json& json) {
    json_fields::requireObject(json, "A questionnaire answer");
    return {json_fields::optionalString(json, "label"), json_fields::optionalString(json, "id")};
  }
  nlohmann::ordered_json toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["label"] = json_fields::toJson(label);
    json["id"] = json_fields::toJson(id);
    return json;
  }

  bool operator==(const SurveyAnswer&) const = default;
};

using PhoneTalk = SurveyAnswer<struct PhoneTalkQuestion>;
using CallRecording = SurveyAnswer<struct CallRecordingQuestion>;
using FindPhoneInDiffLocation = SurveyAnswer<struct FindPhoneInDiffLocationQuestion>;
using PhoneTracking = SurveyAnswer<struct PhoneTrackingQuestion>;
using KnowYourLocation = SurveyAnswer<struct KnowYourLocationQuestion>;
using ProtectSocialAccount = SurveyAnswer<struct ProtectSocialAccountQuestion>;

}  // namespace kestrix::core
