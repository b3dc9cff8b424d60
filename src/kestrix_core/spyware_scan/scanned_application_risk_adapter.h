#pragma once

#include "kestrix_core/spyware_scan/scanned_application_risk.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::core {

// Record type 11 in the field-list layout: 1 the title, 2 the description (there is no field 0; unknown fields are ignored).
class ScannedApplicationRiskAdapter final : public platform::TypeAdapter<ScannedApplicationRisk> {
 public:
  static constexpr int kTypeId = 11;

  int typeId() const override { return kTypeId; }
  ScannedApplicationRisk read(platform::BinaryReader& reader) const override;
  void write(platform::BinaryWriter& writer, const ScannedApplicationRisk& value) const override;
};

}  // namespace kestrix::core
