#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "kestrix_core/common/type_exception.h"

namespace kestrix::core::catalogue_fields {

// The value of `key` in `json`, which must be of `type`; TypeException naming `record` and
// the key otherwise.
inline QJsonValue required(const QJsonObject& json, const char* key, QJsonValue::Type type, const char* record) {
  const QJsonValue value = json.value(QLatin1String(key));
  if (value.type() != type) {
    throw TypeException(QStringLiteral("%1: \"%2\" is missing or of the wrong type")
                            .arg(QLatin1String(record), QLatin1String(key)));
  }
  return value;
}

inline QString text(const QJsonObject& json, const char* key, const char* record) {
  return required(json, key, QJsonValue::String, record).toString();
}

// A JSON number as an integer, its fraction truncated toward zero.
inline qint64 integer(const QJsonObject& json, const char* key, const char* record) {
  return static_cast<qint64>(required(json, key, QJsonValue::Double, record).toDouble());
}

}  // namespace kestrix::core::catalogue_fields
