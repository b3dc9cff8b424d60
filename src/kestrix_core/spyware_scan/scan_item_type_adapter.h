#pragma once

#include "kestrix_core/spyware_scan/scan_item_type.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::core {

// Record type 9: one byte, the member's index; any byte outside 0..4 reads as dangerous.
class ScanItemTypeAdapter final : public platform::TypeAdapter<ScanItemType> {
 public:
  static constexpr int kTypeId = 9;

  int typeId() const override { return kTypeId; }
  ScanItemType read(platform::BinaryReader& reader) const override;
  void write(platform::BinaryWriter& writer, const ScanItemType& value) const override;
};

}  // namespace kestrix::core
