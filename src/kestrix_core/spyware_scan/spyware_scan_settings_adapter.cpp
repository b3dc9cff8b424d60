/*
 * Stores the scan settings as field 0, the last scan date, and field 1, the ignored bundle ids,
 * and reads them back in that order.
 */
#include "kestrix_core/spyware_scan/spyware_scan_settings_adapter.h"

#include "kestrix_core/dashboard/stored_fields.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"

namespace kestrix::core {

namespace {
constexpr char kSettingsRecord[] = "SpywareScanSettings";
}

SpywareScanSettings SpywareScanSettingsAdapter::read(platform::BinaryReader& reader) const {
  const QMap<int, QVariant> fields = reader.readFields();
  // The date must be present; the ignored ids are read through the list helper.
  return {stored_fields::required<QDateTime>(fields, 0, kSettingsRecord), stored_fields::list<QString>(fields, 1, kSettingsRecord)};
}

void SpywareScanSettingsAdapter::write(platform::BinaryWriter& writer, const SpywareScanSettings& value) const {
  writer.writeFields({{0, value.lastScanDate}, {1, QVariant(value.ignoredApps)}});
}

}  // namespace kestrix::core
