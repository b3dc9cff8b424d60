#pragma once

#include "kestrix_core/dashboard/dashboard_settings.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::core {

// Record type 10 in the field-list layout, five fields by index: 0 the first-use date
// (required), 1 and 4 lists of features (stored as type 13), 2 the review date or null, 3
// a list of LastScanFeatureDate (type 19). An absent list reads as an empty one.
class DashboardSettingsAdapter final : public platform::TypeAdapter<DashboardSettings> {
 public:
  static constexpr int kTypeId = 10;

  int typeId() const override { return kTypeId; }
  DashboardSettings read(platform::BinaryReader& reader) const override;
  void write(platform::BinaryWriter& writer, const DashboardSettings& value) const override;
};

}  // namespace kestrix::core
