/*
 * Converts the dashboard record to and from the storage layer's indexed field map. Reading pulls
 * each field by index through the stored_fields helpers, which throw a StorageError naming the
 * record when a value has another type. Writing emits all five indices every time.
 */
#include "kestrix_core/dashboard/dashboard_settings_adapter.h"

#include "kestrix_core/dashboard/stored_fields.h"

namespace kestrix::core {

namespace {
constexpr char kSettingsRecord[] = "DashboardSettings";
}

DashboardSettings DashboardSettingsAdapter::read(platform::BinaryReader& reader) const {
  const QMap<int, QVariant> fields = reader.readFields();
  DashboardSettings settings;
  settings.firstUseDate = stored_fields::required<QDateTime>(fields, 0, kSettingsRecord);
  settings.shownInfoPopups = stored_fields::list<FeatureType>(fields, 1, kSettingsRecord);
  // Field 2 is optional: an absent index reads as an invalid QVariant and leaves lastReviewDate
  // empty, while any other value must be a QDateTime.
  if (fields.value(2).isValid()) settings.lastReviewDate = stored_fields::as<QDateTime>(fields.value(2), kSettingsRecord, 2);
  settings.lastScanFeatureDates = stored_fields::list<LastScanFeatureDate>(fields, 3, kSettingsRecord);
  settings.shownNewFeaturePopups = stored_fields::list<FeatureType>(fields, 4, kSettingsRecord);
  return settings;
}

void DashboardSettingsAdapter::write(platform::BinaryWriter& writer, const DashboardSettings& value) const {
  // An absent review date is written as an empty QVariant, so index 2 is present in every written
  // record.
  writer.writeFields({
      {0, value.firstUseDate},
      {1, stored_fields::toVariants(value.shownInfoPopups)},
      {2, value.lastReviewDate ? QVariant(*value.lastReviewDate) : QVariant()},
      {3, stored_fields::toVariants(value.lastScanFeatureDates)},
      {4, stored_fields::toVariants(value.shownNewFeaturePopups)},
  });
}

}  // namespace kestrix::core
