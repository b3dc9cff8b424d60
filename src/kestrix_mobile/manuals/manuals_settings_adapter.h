#pragma once

#include "kestrix_mobile/manuals/manuals_settings.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::mobile {

// Record type 1, field-list layout: 0 = finishedRecommendationIds, 1 = reservedIds, both
// lists of integers. A record without either field, or with one that is not a list of
// integers, throws platform::StorageError.
class ManualsSettingsAdapter final : public platform::TypeAdapter<ManualsSettings> {
 public:
  static constexpr int kTypeId = 1;

  int typeId() const override { return kTypeId; }
  ManualsSettings read(platform::BinaryReader& reader) const override;
  void write(platform::BinaryWriter& writer, const ManualsSettings& value) const override;
};

}  // namespace kestrix::mobile
