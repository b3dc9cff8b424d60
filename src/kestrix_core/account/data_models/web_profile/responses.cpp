/*
 * Converts the questionnaire's six answer lists between JSON and Responses through two shared
 * templates, one for each direction, which work for every question kind because each answer type
 * supplies its own fromJson and toJson. Reading requires an object and leaves a list absent when
 * its key yields no list. Writing always emits all six keys, with null for an absent list.
 */
#include "kestrix_core/account/data_models/web_profile/responses.h"

namespace kestrix::core {
namespace {

template <typename Answer>
std::optional<QList<Answer>> answers(const nlohmann::ordered_json& json, const char* key) {
  const nlohmann::ordered_json* list = json_fields::optionalList(json, key);
  // An absent key gives no list while an empty array gives an empty list, so the two cases stay
  // distinct.
  if (!list) return std::nullopt;
  QList<Answer> result;
  for (const auto& element : *list) result.append(Answer::fromJson(element));
  return result;
}

template <typename Answer>
nlohmann::ordered_json answersToJson(const std::optional<QList<Answer>>& list) {
  // An absent list is written as null rather than as an empty array, matching how answers() reads
  // it back.
  if (!list) return nullptr;
  nlohmann::ordered_json json = nlohmann::ordered_json::array();
  for (const Answer& answer : *list) json.push_back(answer.toJson());
  return json;
}

}  // namespace

Responses Responses::fromJson(const nlohmann::ordered_json& json) {
  json_fields::requireObject(json, "The responses");
  return {answers<PhoneTalk>(json, "phone-talks"),
          answers<CallRecording>(json, "call-recording"),
          answers<FindPhoneInDiffLocation>(json, "find-phone-in-diff-location"),
          answers<PhoneTracking>(json, "phone-tracking"),
          answers<KnowYourLocation>(json, "know-your-location"),
          answers<ProtectSocialAccount>(json, "protect-social-accounts")};
}

nlohmann::ordered_json Responses::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["phone-talks"] = answersToJson(phoneTalks);
  json["call-recording"] = answersToJson(callRecording);
  json["find-phone-in-diff-location"] = answersToJson(findPhoneInDiffLocation);
  json["phone-tracking"] = answersToJson(phoneTracking);
  json["know-your-location"] = answersToJson(knowYourLocation);
  json["protect-social-accounts"] = answersToJson(protectSocialAccounts);
  return json;
}

}  // namespace kestrix::core
