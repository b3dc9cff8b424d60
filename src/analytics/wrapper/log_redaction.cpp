/*
 * Makes log copies of event properties by walking arrays and objects recursively and replacing the
 * values under sensitive member names.
 */
#include "analytics/wrapper/log_redaction.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace kestrix::analytics {
namespace {

// The name is taken by value so that a copy is lowercased; the match is by substring, so
// "userEmail" and "countryCode" both count as sensitive.
bool isSensitive(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr std::array<std::string_view, 5> kWords{"email", "password", "token", "code", "hash"};
  return std::any_of(kWords.begin(), kWords.end(),
                     [&name](std::string_view word) { return name.find(word) != std::string::npos; });
}

}  // namespace

Json redactedForLog(const Json& properties) {
  if (properties.is_array()) {
    Json items = Json::array();
    for (const Json& item : properties) items.push_back(redactedForLog(item));
    return items;
  }
  // Scalars, strings included, come back unchanged: only member names decide redaction, never
  // values.
  if (!properties.is_object()) return properties;
  Json redacted = Json::object();
  for (const auto& [name, value] : properties.items()) {
    redacted[name] = isSensitive(name) ? Json("<redacted>") : redactedForLog(value);
  }
  return redacted;
}

}  // namespace kestrix::analytics
