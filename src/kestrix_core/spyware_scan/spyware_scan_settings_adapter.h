#pragma once

#include "kestrix_core/spyware_scan/spyware_scan_settings.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::core {

// Record type 8 in the field-list layout: 0 the last scan date, 1 the ignored bundle ids.
class SpywareScanSettingsAdapter final : public platform::TypeAdapter<SpywareScanSettings> {
 public:
  static constexpr int kTypeId = 8;

  int typeId() const override { return kTypeId; }
  SpywareScanSettings read(platform::BinaryReader& reader) const override;
  void write(platform::BinaryWriter& writer, const SpywareScanSettings& value) const override;
};

}  // namespace kestrix::core
