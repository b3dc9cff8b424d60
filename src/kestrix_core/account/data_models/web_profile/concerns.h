#pragma once

#include <optional>

#include <nlohmann/json.hpp>

namespace kestrix::core {

// The topics the user worries about, from the web questionnaire.
struct Concerns {
  std::optional<bool> textAndCalls;          // "text_and_calls"
  std::optional<bool> deviceAgainstSpyware;  // "device_against_spyware"
  std::optional<bool> location;              // "location"
  std::optional<bool> personalData;          // "personal_data"
  std::optional<bool> socialMediaAccounts;   // "social_media_accounts"
  std::optional<bool> onlineAnonymity;       // "online_anonymity"

  // Throws TypeException when a present value is not a boolean.
  static Concerns fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;

  bool operator==(const Concerns&) const = default;
};

}  // namespace kestrix::core
