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

// A new protected form of `digits`, with a new salt.
QString protect(const QString& digits);
// Whether `entry` hashed with the salt of `stored` gives its hash (compared in constant
// time). A `stored` value not in the protected form matches nothing.
bool matches(const QString& stored, const QString& entry);
// Whether `value` is a PIN in clear: exactly four decimal digits.
bool isClearPin(const QString& value);

}  // namespace protected_pin
}  // namespace kestrix::core
