#pragma once

#include "kestrix_core/spyware_scan/scanned_application.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::core {

// Record type 7 in the field-list layout: 0 name, 1 bundle id, 2 icon bytes or null, 3 the class
// (type 9), 4 permissions, 5 description or null, 6 risks (type 11). Unknown fields are ignored.
class ScannedApplicationAdapter final : public platform::TypeAdapter<ScannedApplication> {
 public:
  static constexpr int kTypeId = 7;

  int typeId() const override { return kTypeId; }
  ScannedApplication read(platform::BinaryReader& reader) const override;
  void write(platform::BinaryWriter& writer, const ScannedApplication& value) const override;
};

}  // namespace kestrix::core
