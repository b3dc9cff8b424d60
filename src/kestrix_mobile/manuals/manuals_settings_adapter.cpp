/*
 * Reads and writes a ManualsSettings record as two numbered fields, each a list of integers, in
 * the binary record store.
 */
#include "kestrix_mobile/manuals/manuals_settings_adapter.h"

#include <QMap>
#include <QVariant>
#include <QVariantList>

#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/storage_error.h"

namespace kestrix::mobile {
namespace {

QList<qint64> integers(const QMap<int, QVariant>& fields, int index) {
  const QVariant field = fields.value(index);
  // An absent field gives an empty QVariant, whose type is not a list, so a missing field and a
  // wrong type throw the same error.
  if (field.metaType() != QMetaType::fromType<QVariantList>()) {
    throw platform::StorageError(QStringLiteral("ManualsSettings: field %1 is missing or not a list").arg(index));
  }
  QList<qint64> values;
  for (const QVariant& element : field.toList()) {
    // The exact type must be qint64: a QVariant holding an int or a double is rejected even when
    // its value is whole.
    if (element.metaType() != QMetaType::fromType<qint64>()) {
      throw platform::StorageError(QStringLiteral("ManualsSettings: field %1 holds a value that is not an integer").arg(index));
    }
    values.append(element.toLongLong());
  }
  return values;
}

QVariantList toVariants(const QList<qint64>& values) {
  QVariantList list;
  for (qint64 value : values) list.append(QVariant(value));
  return list;
}

}  // namespace

ManualsSettings ManualsSettingsAdapter::read(platform::BinaryReader& reader) const {
  const QMap<int, QVariant> fields = reader.readFields();
  // Field 0 is read before field 1, so a record with both fields bad reports field 0.
  return {integers(fields, 0), integers(fields, 1)};
}

void ManualsSettingsAdapter::write(platform::BinaryWriter& writer, const ManualsSettings& value) const {
  // Each id is wrapped as a qint64 QVariant, the one type that read accepts, so every written
  // record reads back equal.
  writer.writeFields({{0, toVariants(value.finishedRecommendationIds)}, {1, toVariants(value.reservedIds)}});
}

}  // namespace kestrix::mobile
