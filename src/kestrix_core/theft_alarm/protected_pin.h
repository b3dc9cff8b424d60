#pragma once

#include <QString>

namespace kestrix::core {

// The alarm's PIN in protected form: PBKDF2-HMAC-SHA256 over the digits with a random salt
// of its own, written "pbkdf2-sha256$<iterations>$<salt>$<hash>" (base64 parts), which can
// never be mistaken for a PIN in clear. Neither the digits nor the protected form ever go
// to a log.
namespace protected_pin {

// Enough rounds for about 50 ms per derivation here.
inline constexpr int kIterations = 120000;
inline constexpr int kSaltBytes = 16;
// The round counts a stored form may name: fewer protect too little, more would make one
// check run for minutes.
inline constexpr int kMinIterations = 10000;
inline constexpr int kMaxIterations = 10000000;

// A new protected form of `digits`, with a new salt.
QString protect(const QString& digits);
// Whether `stored` is a protected form that can be checked: the scheme, a round count within
// kMinIterations..kMaxIterations, a salt and a hash of the right length, all well formed. Any
// other value is no PIN at all.
bool isProtected(const QString& stored);
// Whether `entry` hashed with the salt of `stored` gives its hash (compared in constant
// time). A `stored` value that is not isProtected() matches nothing, without deriving.
bool matches(const QString& stored, const QString& entry);
// matches() on a borrowed thread (the thread pool's): the thread keeps no cryptography state
// afterwards, so none outlives the work on a thread the App does not own.
bool matchesOnBorrowedThread(const QString& stored, const QString& entry);
// Whether `value` is a PIN in clear: exactly four decimal digits.
bool isClearPin(const QString& value);

}  // namespace protected_pin
}  // namespace kestrix::core
