/*
 * Stores a risk as fields 1 and 2 and reads both back as required strings, so a record lacking
 * either one fails to load.
 */
#include "kestrix_core/spyware_scan/scanned_application_risk_adapter.h"

#include "kestrix_core/dashboard/stored_fields.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"

namespace kestrix::core {

namespace {
constexpr char kRiskRecord[] = "ScannedApplicationRisk";
}

ScannedApplicationRisk ScannedApplicationRiskAdapter::read(platform::BinaryReader& reader) const {
  const QMap<int, QVariant> fields = reader.readFields();
  // The title is field 1 and the description field 2; braced order reads the title first.
  return {stored_fields::required<QString>(fields, 1, kRiskRecord), stored_fields::required<QString>(fields, 2, kRiskRecord)};
}

void ScannedApplicationRiskAdapter::write(platform::BinaryWriter& writer, const ScannedApplicationRisk& value) const {
  writer.writeFields({{1, value.title}, {2, value.description}});
}

}  // namespace kestrix::core
