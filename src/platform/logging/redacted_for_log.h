#pragma once

#include <nlohmann/json.hpp>

namespace kestrix::platform {

// JSON data as a log line or a local record of outside calls may carry it: the value of
// every member whose name speaks of an e-mail address, password, token, code or hash (at
// any depth), and every text that is an e-mail address wherever it stands, is replaced by
// "<redacted>". The data itself keeps everything.
nlohmann::ordered_json redactedForLog(const nlohmann::ordered_json& data);

}  // namespace kestrix::platform
