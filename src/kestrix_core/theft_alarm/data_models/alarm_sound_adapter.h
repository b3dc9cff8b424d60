#pragma once

#include "kestrix_core/theft_alarm/data_models/alarm_sound.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::core {

// Record type 22, field-list layout with two text fields: 0 assetPath, 1 title. A missing
// field, or one that is not a text, throws platform::StorageError. No box of sounds is
// opened; the adapter is registered so that stored records of this type stay readable.
class AlarmSoundAdapter final : public platform::TypeAdapter<AlarmSound> {
 public:
  static constexpr int kTypeId = 22;

  int typeId() const override { return kTypeId; }
  AlarmSound read(platform::BinaryReader& reader) const override;
  void write(platform::BinaryWriter& writer, const AlarmSound& value) const override;
};

}  // namespace kestrix::core
