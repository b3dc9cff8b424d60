/*
 * Enforces the size bounds on the account backend's answers and throws FormatException at the
 * first text or list that exceeds them.
 */
#include "kestrix_core/account/helpers/orvelle_auth_helper/answer_limits.h"

#include "kestrix_core/common/format_exception.h"

namespace kestrix::core::answer_limits {

void requireLength(const QString& value, const char* key, qsizetype limit) {
  // A value exactly at the limit passes; with kMaxTextLength at 1024, a 1025-character name throws
  // with the key "name".
  if (value.size() <= limit) return;
  throw FormatException(QStringLiteral("JSON field \"%1\" is longer than %2 characters")
                            .arg(QString::fromUtf8(key))
                            .arg(limit));
}

namespace {

void requireOptionalLength(const std::optional<QString>& value, const char* key) {
  if (value) requireLength(*value, key, kMaxTextLength);
}

void requireList(const QStringList& values, const char* key) {
  // The entry count is checked before any entry, so an oversized list fails without its texts
  // being scanned.
  if (values.size() > kMaxListLength) {
    throw FormatException(QStringLiteral("JSON field \"%1\" has more than %2 entries")
                              .arg(QString::fromUtf8(key))
                              .arg(kMaxListLength));
  }
  for (const QString& value : values) requireLength(value, key, kMaxTextLength);
}

}  // namespace

void requireWithinLimits(const AccountInfo& info) {
  // Fields are checked in this order, and only the first violation is reported.
  requireLength(info.id, "_id", kMaxTextLength);
  requireList(info.emails, "emails");
  requireOptionalLength(info.familyName, "familyName");
  requireOptionalLength(info.givenName, "givenName");
  requireOptionalLength(info.customerIoId, "customerIoId");
  requireLength(info.name, "name", kMaxTextLength);
  requireLength(info.nickname, "nickname", kMaxTextLength);
  requireList(info.sids, "sids");
}

}  // namespace kestrix::core::answer_limits
