/*
 * Builds changed copies of the stored sign-in record and decodes its account JSON text into an
 * AccountInfo.
 */
#include "kestrix_core/account/data_models/sensitive_account_info/sensitive_account_info.h"

#include "kestrix_core/common/format_exception.h"

namespace kestrix::core {

SensitiveAccountInfo SensitiveAccountInfo::copyWith(const Changes& changes) const {
  // The copy starts with every field, so any member not named in changes, reserved ones included,
  // keeps its value.
  SensitiveAccountInfo copy = *this;
  if (changes.accessToken) copy.accessToken = changes.accessToken;
  if (changes.accountInfoData) copy.accountInfoData = changes.accountInfoData;
  // authStatus is not optional in the record, so its change is unwrapped; the string fields take
  // the engaged optional as it is.
  if (changes.authStatus) copy.authStatus = *changes.authStatus;
  if (changes.lastLoginEmail) copy.lastLoginEmail = changes.lastLoginEmail;
  if (changes.refreshToken) copy.refreshToken = changes.refreshToken;
  return copy;
}

std::optional<AccountInfo> SensitiveAccountInfo::getAccountInfo() const {
  if (!accountInfoData) return std::nullopt;
  // Parsing without exceptions gives a discarded value on bad text, which becomes FormatException
  // below. The text "null" parses to JSON null and then fails the object check.
  const auto json = nlohmann::ordered_json::parse(accountInfoData->toStdString(), nullptr,
                                                  /*allow_exceptions=*/false);
  if (json.is_discarded()) throw FormatException(QStringLiteral("The stored account record is not valid JSON"));
  if (!json.is_object()) return std::nullopt;
  return AccountInfo::fromJson(json);
}

}  // namespace kestrix::core
