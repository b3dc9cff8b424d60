#pragma once

#include "kestrix_core/account/data_models/sensitive_account_info/auth_status.h"
#include "platform/storage/type_adapter.h"

namespace kestrix::core {

// Record type 3: one byte, the status's index. Bytes outside 0..3 read as unauthenticated.
class AuthStatusAdapter final : public platform::TypeAdapter<AuthStatus> {
 public:
  static constexpr int kTypeId = 3;

  int typeId() const override { return kTypeId; }
  AuthStatus read(platform::BinaryReader& reader) const override;
  void write(platform::BinaryWriter& writer, const AuthStatus& value) const override;
};

}  // namespace kestrix::core
