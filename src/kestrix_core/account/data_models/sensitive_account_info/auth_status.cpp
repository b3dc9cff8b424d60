/*
 * Maps AuthStatus to and from its stored index and its text form.
 */
#include "kestrix_core/account/data_models/sensitive_account_info/auth_status.h"

namespace kestrix::core {

std::optional<AuthStatus> authStatusFromIndex(int index) {
  // The upper bound is the last member's index; e.g. 3 maps to deletingAccount, while 4 and -1 map
  // to nothing.
  if (index < 0 || index > authStatusIndex(AuthStatus::deletingAccount)) return std::nullopt;
  return static_cast<AuthStatus>(index);
}

QString authStatusToString(AuthStatus status) {
  switch (status) {
    case AuthStatus::unauthenticated: return QStringLiteral("AuthStatus.unauthenticated");
    case AuthStatus::authenticating: return QStringLiteral("AuthStatus.authenticating");
    case AuthStatus::authenticated: return QStringLiteral("AuthStatus.authenticated");
    case AuthStatus::deletingAccount: return QStringLiteral("AuthStatus.deletingAccount");
  }
  // Reached only by values outside the four members, e.g. a cast from 7.
  return QStringLiteral("AuthStatus.unknown");
}

}  // namespace kestrix::core
