#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

#include "kestrix_core/common/type_exception.h"

// Strict reading of the guide documents' keys: a key of the wrong type is an error, never
// skipped or defaulted.
namespace kestrix::mobile::guide_fields {

inline core::TypeException wrongKey(const char* record, const char* key) {
  return core::TypeException(
      QStringLiteral("%1: \"%2\" is missing or of the wrong type").arg(QLatin1String(record), QLatin1String(key)));
}

inline QJsonValue required(const QJsonObject& json, const char* key, QJsonValue::Type type, const char* record) {
  const QJsonValue value = json.value(QLatin1String(key));
  if (value.type() != type) throw wrongKey(record, key);
  return value;
}

inline QString text(const QJsonObject& json, const char* key, const char* record) {
  return required(json, key, QJsonValue::String, record).toString();
}

// A text that may also be null or absent.
inline std::optional<QString> optionalText(const QJsonObject& json, const char* key, const char* record) {
  const QJsonValue value = json.value(QLatin1String(key));
  if (value.isNull() || value.isUndefined()) return std::nullopt;
  if (!value.isString()) throw wrongKey(record, key);
  return value.toString();
}

// A JSON number as an integer, its fraction truncated toward zero.
inline qint64 integer(const QJsonObject& json, const char* key, const char* record) {
  return static_cast<qint64>(required(json, key, QJsonValue::Double, record).toDouble());
}

// A list of objects, each read by `read`.
template <typename Read>
auto objects(const QJsonObject& json, const char* key, const char* record, Read read) {
  QList<decltype(read(QJsonObject()))> list;
  for (const QJsonValue element : required(json, key, QJsonValue::Array, record).toArray()) {
    if (!element.isObject()) throw wrongKey(record, key);
    list.append(read(element.toObject()));
  }
  return list;
}

template <typename Record>
QJsonArray toJsonArray(const QList<Record>& records) {
  QJsonArray array;
  for (const Record& record : records) array.append(record.toJson());
  return array;
}

}  // namespace kestrix::mobile::guide_fields
