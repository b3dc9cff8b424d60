#pragma once

#include "kestrix_core/account/data_models/sensitive_account_info/sensitive_account_info.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::core {

// Record type 2, field-list layout with seven fields: 0 authStatus (an AuthStatus, type 3),
// 1 accessToken, 2 refreshToken, 3 reserved, 4 accountInfoData, 5 lastLoginEmail,
// 6 reserved (strings or null). A missing field reads as absent; the reserved fields are
// written back as read. A field 0 that is not an AuthStatus, or a string field of another
// kind, throws platform::StorageError.
class SensitiveAccountInfoAdapter final : public platform::TypeAdapter<SensitiveAccountInfo> {
 public:
  static constexpr int kTypeId = 2;

  int typeId() const override { return kTypeId; }
  SensitiveAccountInfo read(platform::BinaryReader& reader) const override;
  void write(platform::BinaryWriter& writer, const SensitiveAccountInfo& value) const override;
};

}  // namespace kestrix::core
