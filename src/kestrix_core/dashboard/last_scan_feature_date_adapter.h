#pragma once

#include "kestrix_core/dashboard/last_scan_feature_date.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::core {

// Record type 19: two fields, 0 the feature (stored as type 13) and 1 the date-time. Both
// are required when read.
class LastScanFeatureDateAdapter final : public platform::TypeAdapter<LastScanFeatureDate> {
 public:
  static constexpr int kTypeId = 19;

  int typeId() const override { return kTypeId; }
  LastScanFeatureDate read(platform::BinaryReader& reader) const override;
  void write(platform::BinaryWriter& writer, const LastScanFeatureDate& value) const override;
};

}  // namespace kestrix::core
