/*
 * Makes a copy of JSON data for logging. redactedForLog walks objects and lists and replaces the
 * value of each member with a sensitive name. It sends each text through redactedText, which masks
 * e-mail addresses, or, when the text parses as JSON, redacts the nested value and writes it back
 * as text.
 */
#include "platform/logging/redacted_for_log.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace kestrix::platform {
namespace {

using Json = nlohmann::ordered_json;

// The name is lowercased and then searched for each word, so "userEmail" matches "email", and so
// does any name that merely contains "code", such as "zipcode".
bool isSensitive(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr std::array<std::string_view, 5> kWords{"email", "password", "token", "code", "hash"};
  return std::any_of(kWords.begin(), kWords.end(),
                     [&name](std::string_view word) { return name.find(word) != std::string::npos; });
}

// A text with every e-mail address in it replaced; a text that holds a JSON object or list
// (as some services take nested values) is redacted inside and written again.
Json redactedText(const std::string& text) {
  if (!text.empty() && (text.front() == '{' || text.front() == '[')) {
    // Parsed without exceptions: a text like "{oops" gives a discarded value, fails both checks
    // and goes on to the e-mail pass as plain text.
    const Json nested = Json::parse(text, nullptr, false);
    if (nested.is_object() || nested.is_array()) return redactedForLog(nested).dump();
  }
  static const QRegularExpression kEmail(QStringLiteral(R"([A-Za-z0-9._%+'-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+)"));
  QString redacted = QString::fromStdString(text);
  redacted.replace(kEmail, QStringLiteral("<redacted>"));
  return redacted.toStdString();
}

}  // namespace

Json redactedForLog(const Json& data) {
  if (data.is_string()) return redactedText(data.get_ref<const std::string&>());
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
