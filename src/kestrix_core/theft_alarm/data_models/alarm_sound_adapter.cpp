/*
 * Reads and writes an AlarmSound as a field list, with field 0 the asset path and field 1 the
 * title, numbered the same way in both directions.
 */
#include "kestrix_core/theft_alarm/data_models/alarm_sound_adapter.h"

#include "kestrix_core/dashboard/stored_fields.h"
#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"

namespace kestrix::core {

namespace {
constexpr char kSoundRecord[] = "AlarmSound";
}

AlarmSound AlarmSoundAdapter::read(platform::BinaryReader& reader) const {
  // Both fields are looked up through stored_fields::required, and kSoundRecord is passed to each
  // lookup as the record's name.
  const QMap<int, QVariant> fields = reader.readFields();
  return {stored_fields::required<QString>(fields, 0, kSoundRecord),
          stored_fields::required<QString>(fields, 1, kSoundRecord)};
}

void AlarmSoundAdapter::write(platform::BinaryWriter& writer, const AlarmSound& value) const {
  writer.writeFields({{0, value.assetPath}, {1, value.title}});
}

}  // namespace kestrix::core
