#pragma once

#include <QList>
#include <optional>

#include <nlohmann/json.hpp>

#include "kestrix_core/account/data_models/web_profile/survey_answer.h"

namespace kestrix::core {

// The user's answers to the web questionnaire, one optional list per question.
struct Responses {
  std::optional<QList<PhoneTalk>> phoneTalks;                              // "phone-talks"
  std::optional<QList<CallRecording>> callRecording;                       // "call-recording"
  std::optional<QList<FindPhoneInDiffLocation>> findPhoneInDiffLocation;   // "find-phone-in-diff-location"
  std::optional<QList<PhoneTracking>> phoneTracking;                       // "phone-tracking"
  std::optional<QList<KnowYourLocation>> knowYourLocation;                 // "know-your-location"
  std::optional<QList<ProtectSocialAccount>> protectSocialAccounts;        // "protect-social-accounts"

  // Throws TypeException when a present value is not a list of answer objects.
  static Responses fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;

  bool operator==(const Responses&) const = default;
};

}  // namespace kestrix::core
