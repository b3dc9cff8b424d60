#pragma once

#include <nlohmann/json.hpp>

namespace kestrix::platform {

// JSON data as a log line or a local record of outside calls may carry it: the value of
// every member whose name speaks of an e-mail address, password, token, code or hash (at
// any depth) is replaced by "<redacted>", and so is every e-mail address inside a text; a
// text that holds a JSON object or list is redacted the same way inside. The data itself
// keeps everything.
nlohmann::ordered_json redactedForLog(const nlohmann::ordered_json& data);

}  // namespace kestrix::platform
