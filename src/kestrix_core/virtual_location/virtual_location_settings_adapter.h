#pragma once

#include "kestrix_core/virtual_location/virtual_location_settings.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::core {

// Record type 12 in the field-list layout: fields 0 and 1, both booleans, both required.
class VirtualLocationSettingsAdapter final : public platform::TypeAdapter<VirtualLocationSettings> {
 public:
  static constexpr int kTypeId = 12;

  int typeId() const override { return kTypeId; }
  VirtualLocationSettings read(platform::BinaryReader& reader) const override;
  void write(platform::BinaryWriter& writer, const VirtualLocationSettings& value) const override;
};

}  // namespace kestrix::core
