#pragma once

#include "kestrix_core/common/base_dashboard_settings.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::core {

// Record type 20, field-list layout with one field: 0 = lastScanDate (a date-time, or null
// when absent). Unknown fields are ignored on read; a field 0 of another kind throws
// platform::StorageError.
class BaseDashboardSettingsAdapter final : public platform::TypeAdapter<BaseDashboardSettings> {
 public:
  static constexpr int kTypeId = 20;

  int typeId() const override { return kTypeId; }
  BaseDashboardSettings read(platform::BinaryReader& reader) const override;
  void write(platform::BinaryWriter& writer, const BaseDashboardSettings& value) const override;
};

}  // namespace kestrix::core
