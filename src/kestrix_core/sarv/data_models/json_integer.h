#pragma once

#include <QtGlobal>
#include <optional>

#include <nlohmann/json.hpp>

namespace kestrix::core::json_integer {

// Integer fields of the breach monitor's records. A JSON number is truncated toward zero
// (3.9 reads as 3); a number outside the signed 64-bit range, a value of another kind and a
// missing required key throw TypeException naming the key, never quoting the value.

qint64 requiredInteger(const nlohmann::ordered_json& object, const char* key);
// Absent or null read as nothing.
std::optional<qint64> optionalInteger(const nlohmann::ordered_json& object, const char* key);

}  // namespace kestrix::core::json_integer
