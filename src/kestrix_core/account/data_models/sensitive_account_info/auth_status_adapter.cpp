/*
 * Stores an AuthStatus as one byte holding its index, and turns that byte back into a status on
 * read.
 */
#include "kestrix_core/account/data_models/sensitive_account_info/auth_status_adapter.h"

#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"

namespace kestrix::core {

AuthStatus AuthStatusAdapter::read(platform::BinaryReader& reader) const {
  return authStatusFromIndex(reader.readByte()).value_or(AuthStatus::unauthenticated);
}

void AuthStatusAdapter::write(platform::BinaryWriter& writer, const AuthStatus& value) const {
  // The index is narrowed to quint8, and read() maps the same index back.
  writer.writeByte(static_cast<quint8>(authStatusIndex(value)));
}

}  // namespace kestrix::core
