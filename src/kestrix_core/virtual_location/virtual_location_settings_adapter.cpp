/*
 * Stores VirtualLocationSettings as a field list, with first in field 0 and second in field 1,
 * numbered the same way in read and write.
 */
#include "kestrix_core/virtual_location/virtual_location_settings_adapter.h"

#include "kestrix_core/dashboard/stored_fields.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"

namespace kestrix::core {

namespace {
constexpr char kLocationRecord[] = "VirtualLocationSettings";
}

VirtualLocationSettings VirtualLocationSettingsAdapter::read(platform::BinaryReader& reader) const {
  const QMap<int, QVariant> fields = reader.readFields();
  // Each flag is required as a bool, and kLocationRecord is passed as the record's name for both
  // lookups.
  return {stored_fields::required<bool>(fields, 0, kLocationRecord),
          stored_fields::required<bool>(fields, 1, kLocationRecord)};
}

void VirtualLocationSettingsAdapter::write(platform::BinaryWriter& writer, const VirtualLocationSettings& value) const {
  writer.writeFields({{0, value.first}, {1, value.second}});
}

}  // namespace kestrix::core
