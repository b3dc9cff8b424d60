/*
 * Converts a feature's last-scan record to and from a one-field list, where field 0 holds the date
 * or nothing.
 */
#include "kestrix_core/common/base_dashboard_settings_adapter.h"

#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/storage_error.h"

namespace kestrix::core {

BaseDashboardSettings BaseDashboardSettingsAdapter::read(platform::BinaryReader& reader) const {
  const QVariant lastScanDate = reader.readFields().value(0);
  // An absent field 0 reads as never scanned rather than as an error.
  if (!lastScanDate.isValid()) return {};
  if (lastScanDate.metaType() != QMetaType::fromType<QDateTime>()) {
    // The message names the stored kind, so a string in field 0 reports "holds QString".
    throw platform::StorageError(
        QStringLiteral("BaseDashboardSettings: field 0 holds %1, not a date-time")
            .arg(QString::fromLatin1(lastScanDate.metaType().name())));
  }
  return {lastScanDate.toDateTime()};
}

void BaseDashboardSettingsAdapter::write(platform::BinaryWriter& writer,
                                         const BaseDashboardSettings& value) const {
  writer.writeFields({{0, value.lastScanDate ? QVariant(*value.lastScanDate) : QVariant()}});
}

}  // namespace kestrix::core
