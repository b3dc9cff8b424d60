#pragma once

#include "kestrix_core/common/feature_type.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::core {

// Record type 13: one byte, the member's index. Bytes outside 0..10 read as dashboard.
class FeatureTypeAdapter final : public platform::TypeAdapter<FeatureType> {
 public:
  static constexpr int kTypeId = 13;

  int typeId() const override { return kTypeId; }
  FeatureType read(platform::BinaryReader& reader) const override;
  void write(platform::BinaryWriter& writer, const FeatureType& value) const override;
};

}  // namespace kestrix::core
