/*
 * Stores a ScannedApplication as a map of numbered fields and rebuilds it from one. read and write
 * must agree on the indices. Optional values travel as an invalid QVariant, which read turns back
 * into none.
 */
#include "kestrix_core/spyware_scan/scanned_application_adapter.h"

#include "kestrix_core/dashboard/stored_fields.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"

namespace kestrix::core {

namespace {
constexpr char kApplicationRecord[] = "ScannedApplication";

template <typename T>
std::optional<T> optionalField(const QMap<int, QVariant>& fields, int index) {
  // A missing field yields an invalid QVariant and thus none; any other value must convert to T.
  if (!fields.value(index).isValid()) return std::nullopt;
  return stored_fields::as<T>(fields.value(index), kApplicationRecord, index);
}

template <typename T>
QVariant optionalValue(const std::optional<T>& value) {
  // An absent optional is written as an invalid QVariant, the form that optionalField reads as
  // none.
  return value ? QVariant(*value) : QVariant();
}
}  // namespace

ScannedApplication ScannedApplicationAdapter::read(platform::BinaryReader& reader) const {
  const QMap<int, QVariant> fields = reader.readFields();
  ScannedApplication app;
  app.name = stored_fields::required<QString>(fields, 0, kApplicationRecord);
  app.bundleId = stored_fields::required<QString>(fields, 1, kApplicationRecord);
  app.icon = optionalField<QByteArray>(fields, 2);
  app.type = stored_fields::required<ScanItemType>(fields, 3, kApplicationRecord);
  app.permissions = stored_fields::list<QString>(fields, 4, kApplicationRecord);
  app.description = optionalField<QString>(fields, 5);
  app.risks = stored_fields::list<ScannedApplicationRisk>(fields, 6, kApplicationRecord);
  return app;
}

void ScannedApplicationAdapter::write(platform::BinaryWriter& writer, const ScannedApplication& value) const {
  // These indices must match those in read; changing one breaks records already stored.
  writer.writeFields({
      {0, value.name},
      {1, value.bundleId},
      {2, optionalValue(value.icon)},
      {3, QVariant::fromValue(value.type)},
      {4, QVariant(value.permissions)},
      {5, optionalValue(value.description)},
      {6, stored_fields::toVariants(value.risks)},
  });
}

}  // namespace kestrix::core
