#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "kestrix_core/account/data_models/account_info.h"
#include "kestrix_core/account/data_models/sensitive_account_info/auth_status.h"

namespace kestrix::core {

// The signed-in state kept on the device (record type 2, in the encrypted account box).
// It holds tokens: it has no text form and never goes to a log.
struct SensitiveAccountInfo {
  AuthStatus authStatus = AuthStatus::unauthenticated;  // field 0
  std::optional<QString> accessToken;                    // field 1
  std::optional<QString> refreshToken;                   // field 2
  QVariant reserved3;                                    // field 3: kept as read
  // Field 4: the account record as JSON text; the text "null" when none was obtained.
  std::optional<QString> accountInfoData;
  // Field 5: the e-mail of the last account that signed in here; survives sign-out.
  std::optional<QString> lastLoginEmail;
  QVariant reserved6;  // field 6: kept as read

  // The fields copyWith() may set; an absent one keeps the current value.
  struct Changes {
    std::optional<QString> accessToken;
    std::optional<QString> accountInfoData;
    std::optional<AuthStatus> authStatus;
    std::optional<QString> lastLoginEmail;
    std::optional<QString> refreshToken;
  };

  // Never clears a field (clearing starts from a default record); the reserved fields
  // are carried over.
  SensitiveAccountInfo copyWith(const Changes& changes) const;

  // The account record decoded from accountInfoData: nothing without text or when the
  // JSON is not an object (the text "null" included). Malformed JSON throws
  // FormatException, an invalid record TypeException or FormatException.
  std::optional<AccountInfo> getAccountInfo() const;

  bool operator==(const SensitiveAccountInfo&) const = default;
};

}  // namespace kestrix::core
