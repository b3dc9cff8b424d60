/*
 * Reads typed fields out of nlohmann JSON objects and writes Qt values back, raising TypeException
 * or FormatException with the key in the message. Every reader goes through field(), which rejects
 * a non-object and returns a pointer into the object, or null when the key is absent. Optional
 * readers treat an absent key and JSON null the same. Required readers report a missing key with
 * the same wrong-kind message as a bad value.
 */
#include "kestrix_core/account/data_models/json_fields.h"

#include "kestrix_core/common/format_exception.h"
#include "kestrix_core/common/type_exception.h"

namespace kestrix::core::json_fields {
namespace {

[[noreturn]] void wrongKind(const char* key, const char* expected) {
  throw TypeException(QStringLiteral("JSON field \"%1\" is not %2")
                          .arg(QString::fromUtf8(key), QString::fromUtf8(expected)));
}

// The field's value, or null when the object has none.
const Json* field(const Json& object, const char* key) {
  // Checked before lookup because find() on a non-object just returns end(), which would make a
  // misplaced string or array read as an object with every key absent.
  if (!object.is_object()) throw TypeException(QStringLiteral("JSON value is not an object"));
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// Converts the UTF-8 bytes of a string value; callers check is_string() first, since
// get<std::string>() throws on other kinds.
QString text(const Json& value) { return QString::fromStdString(value.get<std::string>()); }

}  // namespace

QString requiredString(const Json& object, const char* key) {
  const Json* value = field(object, key);
  // A missing key gives the same message as a wrong kind, e.g. "JSON field \"_id\" is not a
  // string".
  if (!value || !value->is_string()) wrongKind(key, "a string");
  return text(*value);
}

std::optional<QString> optionalString(const Json& object, const char* key) {
  const Json* value = field(object, key);
  if (!value || value->is_null()) return std::nullopt;
  if (!value->is_string()) wrongKind(key, "a string");
  return text(*value);
}

bool requiredBool(const Json& object, const char* key) {
  const Json* value = field(object, key);
  if (!value || !value->is_boolean()) wrongKind(key, "a boolean");
  return value->get<bool>();
}

std::optional<bool> optionalBool(const Json& object, const char* key) {
  const Json* value = field(object, key);
  if (!value || value->is_null()) return std::nullopt;
  if (!value->is_boolean()) wrongKind(key, "a boolean");
  return value->get<bool>();
}

QStringList requiredStringList(const Json& object, const char* key) {
  const Json* value = field(object, key);
  if (!value || !value->is_array()) wrongKind(key, "a list");
  QStringList values;
  // An empty array yields an empty list; one non-string element throws for the whole list.
  for (const Json& element : *value) {
    if (!element.is_string()) wrongKind(key, "a list of strings");
    values.append(text(element));
  }
  return values;
}

std::optional<QDateTime> optionalTimestamp(const Json& object, const char* key) {
  // Going through optionalString means a non-string value throws TypeException, and only text that
  // fails to parse throws FormatException.
  const std::optional<QString> value = optionalString(object, key);
  if (!value) return std::nullopt;
  const QDateTime time = QDateTime::fromString(*value, Qt::ISODateWithMs);
  if (!time.isValid()) {
    throw FormatException(
        QStringLiteral("JSON field \"%1\" is not an ISO-8601 timestamp").arg(QString::fromUtf8(key)));
  }
  return time;
}

const Json* optionalObject(const Json& object, const char* key) {
  const Json* value = field(object, key);
  if (!value || value->is_null()) return nullptr;
  if (!value->is_object()) wrongKind(key, "an object");
  return value;
}

const Json* optionalList(const Json& object, const char* key) {
  const Json* value = field(object, key);
  if (!value || value->is_null()) return nullptr;
  if (!value->is_array()) wrongKind(key, "a list");
  return value;
}

Json parseObject(const QString& text, const char* what) {
  // With exceptions off, malformed text returns a discarded value instead of throwing nlohmann's
  // parse error, so the thrown message names only `what`.
  Json value = Json::parse(text.toStdString(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) {
    throw FormatException(QStringLiteral("%1 is not valid JSON").arg(QString::fromUtf8(what)));
  }
  // Valid JSON that is not an object, such as "[1]", fails here with TypeException.
  requireObject(value, what);
  return value;
}

void requireObject(const Json& value, const char* what) {
  if (!value.is_object()) {
    throw TypeException(QStringLiteral("%1 is not a JSON object").arg(QString::fromUtf8(what)));
  }
}

Json toJson(const std::optional<QString>& value) {
  return value ? Json(value->toStdString()) : Json(nullptr);
}

Json toJson(const std::optional<bool>& value) { return value ? Json(*value) : Json(nullptr); }

Json toJson(const QStringList& values) {
  Json list = Json::array();
  for (const QString& value : values) list.push_back(value.toStdString());
  return list;
}

Json toJson(const std::optional<QDateTime>& value) {
  return value ? Json(value->toString(Qt::ISODateWithMs).toStdString()) : Json(nullptr);
}

Json toJson(const QString& value) { return Json(value.toStdString()); }

}  // namespace kestrix::core::json_fields
