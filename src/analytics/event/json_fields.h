#pragma once

#include <QString>
#include <optional>

#include <nlohmann/json.hpp>

namespace kestrix::analytics {

// Reading and writing the fields of analytics records. Readers throw JsonFormatError: a
// required key must be present, not null and of its type; an optional key may be missing
// or null but must otherwise be of its type. Integers must be JSON integers; numbers accept
// any JSON number.
using Json = nlohmann::ordered_json;

std::string toJsonText(const QString& text);
QString fromJsonText(const Json& value);

// Throws unless `value` is a JSON object; `what` names it in the error.
const Json& requireObjectValue(const Json& value, const QString& what);

QString readRequiredText(const Json& object, const char* key);
std::optional<QString> readOptionalText(const Json& object, const char* key);
bool readRequiredBool(const Json& object, const char* key);
std::optional<bool> readOptionalBool(const Json& object, const char* key);
qint64 readRequiredInteger(const Json& object, const char* key);
std::optional<qint64> readOptionalInteger(const Json& object, const char* key);
std::optional<double> readOptionalNumber(const Json& object, const char* key);
// The object under `key`; throws when missing, null or not an object.
const Json& readRequiredObject(const Json& object, const char* key);
// The object under `key`, or nullptr when missing or null; throws when not an object.
const Json* readOptionalObject(const Json& object, const char* key);
// The array under `key`, or nullptr when missing or null; throws when not an array.
const Json* readOptionalArray(const Json& object, const char* key);

// Writers that leave the key out when the value is absent.
void writeIfPresent(Json& object, const char* key, const std::optional<QString>& value);
void writeIfPresent(Json& object, const char* key, const std::optional<bool>& value);
void writeIfPresent(Json& object, const char* key, const std::optional<qint64>& value);
void writeIfPresent(Json& object, const char* key, const std::optional<double>& value);
// The text, or JSON null when absent.
Json textOrNull(const std::optional<QString>& value);

// Whether two values are written alike: the same JSON types throughout, keys in the same
// order, floating-point numbers bit for bit. Stricter than `==`, which takes 1 and 1.0 (or
// 0.0 and -0.0) as equal although they are written differently.
bool sameJson(const Json& a, const Json& b);
// The same for optional floating-point numbers.
bool sameNumber(const std::optional<double>& a, const std::optional<double>& b);

}  // namespace kestrix::analytics
