/*
 * Converts SensitiveAccountInfo to and from the store's numbered field map. read() takes the map
 * from readFields, checks each field's kind and builds the struct. write() puts every member back
 * under the same number, so the two must keep the same numbering.
 */
#include "kestrix_core/account/data_models/sensitive_account_info/sensitive_account_info_adapter.h"

#include "platform/storage/binary_reader.h"
#include "platform/storage/binary_writer.h"
#include "platform/storage/storage_error.h"

namespace kestrix::core {
namespace {

std::optional<QString> stringField(const QMap<int, QVariant>& fields, int index) {
  const QVariant value = fields.value(index);
  // A missing index gives a default, invalid QVariant, so that field reads as absent.
  if (!value.isValid()) return std::nullopt;
  // Only an exact QString passes, with no conversion attempted. The error names the stored type,
  // never the value, which may be a token.
  if (value.metaType() != QMetaType::fromType<QString>()) {
    throw platform::StorageError(
        QStringLiteral("SensitiveAccountInfo: field %1 holds %2, not a string")
            .arg(index)
            .arg(QString::fromLatin1(value.metaType().name())));
  }
  return value.toString();
}

// An absent string is written as an invalid QVariant, the form stringField treats as absent when
// it comes back invalid.
QVariant orNull(const std::optional<QString>& value) { return value ? QVariant(*value) : QVariant(); }

}  // namespace

SensitiveAccountInfo SensitiveAccountInfoAdapter::read(platform::BinaryReader& reader) const {
  const QMap<int, QVariant> fields = reader.readFields();
  const QVariant status = fields.value(0);
  // A missing field 0 gives an invalid QVariant whose type cannot match, so it throws too.
  if (status.metaType() != QMetaType::fromType<AuthStatus>()) {
    throw platform::StorageError(QStringLiteral("SensitiveAccountInfo: field 0 is not an AuthStatus"));
  }
  return SensitiveAccountInfo{
      .authStatus = status.value<AuthStatus>(),
      .accessToken = stringField(fields, 1),
      .refreshToken = stringField(fields, 2),
      .reserved3 = fields.value(3),
      .accountInfoData = stringField(fields, 4),
      .lastLoginEmail = stringField(fields, 5),
      .reserved6 = fields.value(6),
  };
}

void SensitiveAccountInfoAdapter::write(platform::BinaryWriter& writer,
                                        const SensitiveAccountInfo& value) const {
  writer.writeFields({
      {0, QVariant::fromValue(value.authStatus)},
      {1, orNull(value.accessToken)},
      {2, orNull(value.refreshToken)},
      {3, value.reserved3},
      {4, orNull(value.accountInfoData)},
      {5, orNull(value.lastLoginEmail)},
      {6, value.reserved6},
  });
}

}  // namespace kestrix::core
