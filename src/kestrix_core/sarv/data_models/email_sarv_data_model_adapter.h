#pragma once

#include "kestrix_core/sarv/data_models/email_sarv_data_model.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::core {

// Record type 6: the scan item's 18 fields in index order (index 17 written also when
// null). Reading collects the (index, value) pairs in any order; indexes 0 to 16 must be
// there with values of their kinds, 17 may be missing or null. A record that cannot be
// built throws StorageError, which makes the box unreadable.
class EmailSarvDataModelAdapter final : public platform::TypeAdapter<EmailSarvDataModel> {
 public:
  static constexpr int kTypeId = 6;

  int typeId() const override { return kTypeId; }
  EmailSarvDataModel read(platform::BinaryReader& reader) const override;
  void write(platform::BinaryWriter& writer, const EmailSarvDataModel& value) const override;
};

}  // namespace kestrix::core
