#pragma once

#include <optional>

#include <nlohmann/json.hpp>

namespace kestrix::core {

// What a check of the device says: yes or no, or nothing when the check could not be done
// (it failed, or the device gave no answer). Nothing reads neither as safe nor as unsafe:
// screens say the check could not be done, and facts carry null.
using CheckFinding = std::optional<bool>;

inline nlohmann::ordered_json findingToJson(CheckFinding finding) {
  if (!finding) return nullptr;
  return *finding;
}

}  // namespace kestrix::core
