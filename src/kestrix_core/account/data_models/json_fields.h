#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include <nlohmann/json.hpp>

namespace kestrix::core::json_fields {

// Reading and writing the fields of server models. A required field that is missing or of
// the wrong kind, and an optional field of the wrong kind, throw TypeException naming the
// key; an optional field that is absent or null reads as nothing. Timestamps are ISO-8601
// text; text that is not throws FormatException.

using Json = nlohmann::ordered_json;

QString requiredString(const Json& object, const char* key);
std::optional<QString> optionalString(const Json& object, const char* key);
bool requiredBool(const Json& object, const char* key);
std::optional<bool> optionalBool(const Json& object, const char* key);
QStringList requiredStringList(const Json& object, const char* key);
std::optional<QDateTime> optionalTimestamp(const Json& object, const char* key);
// The field's object, or null when the field is absent or null.
const Json* optionalObject(const Json& object, const char* key);
// The field's list, or null when the field is absent or null.
const Json* optionalList(const Json& object, const char* key);
// Parses JSON text that must hold an object. Malformed text throws FormatException, any
// other value TypeException; neither message quotes the text (it may carry tokens).
Json parseObject(const QString& text, const char* what);
// Throws TypeException unless `value` is an object; `what` names it in the message.
void requireObject(const Json& value, const char* what);

Json toJson(const std::optional<QString>& value);
Json toJson(const std::optional<bool>& value);
Json toJson(const QStringList& values);
// ISO-8601 with milliseconds ("2024-05-01T10:20:30.000Z" for UTC); null when absent.
Json toJson(const std::optional<QDateTime>& value);
Json toJson(const QString& value);

}  // namespace kestrix::core::json_fields
