/*
 * Converts a LastScanFeatureDate to and from its two-field map: index 0 holds the feature wrapped
 * with QVariant::fromValue and index 1 the date-time, and reading throws a StorageError when
 * either is missing or of another type.
 */
#include "kestrix_core/dashboard/last_scan_feature_date_adapter.h"

#include "kestrix_core/dashboard/stored_fields.h"

namespace kestrix::core {

namespace {
constexpr char kScanDateRecord[] = "LastScanFeatureDate";
}

LastScanFeatureDate LastScanFeatureDateAdapter::read(platform::BinaryReader& reader) const {
  const QMap<int, QVariant> fields = reader.readFields();
  // The braces follow the struct's member order, feature first, then date.
  return {stored_fields::required<FeatureType>(fields, 0, kScanDateRecord),
          stored_fields::required<QDateTime>(fields, 1, kScanDateRecord)};
}

void LastScanFeatureDateAdapter::write(platform::BinaryWriter& writer, const LastScanFeatureDate& value) const {
  writer.writeFields({{0, QVariant::fromValue(value.featureType)}, {1, value.scanDate}});
}

}  // namespace kestrix::core
