#include "platform/logging/redacted_for_log.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "platform/email/email_syntax.h"

namespace kestrix::platform {
namespace {

using Json = nlohmann::ordered_json;

bool isSensitive(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr std::array<std::string_view, 5> kWords{"email", "password", "token", "code", "hash"};
  return std::any_of(kWords.begin(), kWords.end(),
                     [&name](std::string_view word) { return name.find(word) != std::string::npos; });
}

}  // namespace

Json redactedForLog(const Json& data) {
  if (data.is_string()) {
    return isValidEmail(QString::fromStdString(data.get<std::string>())) ? Json("<redacted>") : data;
  }
  if (data.is_array()) {
    Json items = Json::array();
    for (const Json& item : data) items.push_back(redactedForLog(item));
    return items;
  }
  if (!data.is_object()) return data;
  Json redacted = Json::object();
  for (const auto& [name, value] : data.items()) {
    redacted[name] = isSensitive(name) ? Json("<redacted>") : redactedForLog(value);
  }
  return redacted;
}

}  // namespace kestrix::platform
