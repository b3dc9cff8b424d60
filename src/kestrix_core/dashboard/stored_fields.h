#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include "platform/storage/storage_error.h"

namespace kestrix::core::stored_fields {

// A field value of type T; a StorageError naming `record` and the field when it is not one.
template <typename T>
T as(const QVariant& value, const char* record, int index) {
  if (value.metaType() != QMetaType::fromType<T>()) {
    throw platform::StorageError(QStringLiteral("%1: field %2 holds %3, not %4")
                                     .arg(QLatin1String(record))
                                     .arg(index)
                                     .arg(QLatin1String(value.metaType().name() ? value.metaType().name() : "nothing"),
                                          QLatin1String(QMetaType::fromType<T>().name())));
  }
  return value.value<T>();
}

// The field `index`, which must be present.
template <typename T>
T required(const QMap<int, QVariant>& fields, int index, const char* record) {
  return as<T>(fields.value(index), record, index);
}

// The field `index` as a list of T; an absent field is an empty list.
template <typename T>
QList<T> list(const QMap<int, QVariant>& fields, int index, const char* record) {
  QList<T> result;
  if (!fields.contains(index)) return result;
  for (const QVariant& element : as<QVariantList>(fields.value(index), record, index)) {
    result.append(as<T>(element, record, index));
  }
  return result;
}

// Each element as a QVariant holding it, ready for BinaryWriter.
template <typename T>
QVariantList toVariants(const QList<T>& values) {
  QVariantList result;
  result.reserve(values.size());
  for (const T& value : values) result.append(QVariant::fromValue(value));
  return result;
}

}  // namespace kestrix::core::stored_fields
