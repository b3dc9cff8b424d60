#pragma once

#include <QString>
#include <optional>

namespace kestrix::core {

// The account status, in index order (record type 3). The repository sets only
// unauthenticated and authenticated; the others can be read from stored records.
enum class AuthStatus : quint8 {
  unauthenticated,  // 0
  authenticating,   // 1
  authenticated,    // 2
  deletingAccount,  // 3
};

constexpr int authStatusIndex(AuthStatus status) { return static_cast<int>(status); }
// The member with that index; nothing outside 0..3.
std::optional<AuthStatus> authStatusFromIndex(int index);
// The text form: "AuthStatus.authenticated".
QString authStatusToString(AuthStatus status);

}  // namespace kestrix::core
