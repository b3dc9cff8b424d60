/*
 * Turns a PIN into a salted PBKDF2-HMAC-SHA256 string and checks entries against it. protect draws
 * a salt, derives the hash and joins scheme, round count, salt and hash with '$'. matches splits a
 * stored string with parse, derives again with the stored salt and rounds, and compares the two
 * hashes in constant time. isProtected and matches share parse, so a string that parse rejects is
 * neither protected nor matched.
 */
#include "kestrix_core/theft_alarm/protected_pin.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QScopeGuard>
#include <optional>
#include <stdexcept>

namespace kestrix::core::protected_pin {
namespace {

constexpr QLatin1StringView kScheme{"pbkdf2-sha256"};
constexpr int kHashBytes = 32;

// The parts of a protected form.
struct ProtectedForm {
  int iterations = 0;
  QByteArray salt;
  QByteArray hash;
};

std::optional<ProtectedForm> parse(const QString& stored) {
  const QStringList parts = stored.split(QLatin1Char('$'));
  // Exactly four '$'-separated parts, the first being the scheme. The base64 alphabet has no '$',
  // so an extra part means a malformed value.
  if (parts.size() != 4 || parts[0] != kScheme) return std::nullopt;
  bool ok = false;
  const int iterations = parts[1].toInt(&ok);
  // A round count outside the limits is refused here, before any derivation, so a stored value
  // cannot make matches run for an unbounded time.
  if (!ok || iterations < kMinIterations || iterations > kMaxIterations) return std::nullopt;
  // AbortOnBase64DecodingErrors makes any stray character fail the decoding, which the !salt and
  // !hash tests below catch.
  const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  const auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  // The hash must be exactly kHashBytes long, so the fixed-length CRYPTO_memcmp in matches stays
  // within both buffers.
  if (!salt || salt.decoded.isEmpty() || !hash || hash.decoded.size() != kHashBytes) return std::nullopt;
  return ProtectedForm{iterations, salt.decoded, hash.decoded};
}

// The digits are hashed as UTF-8. The result is always kHashBytes long, and an OpenSSL failure
// throws instead of returning the uninitialized buffer.
QByteArray derive(const QString& digits, const QByteArray& salt, int iterations) {
  const QByteArray password = digits.toUtf8();
  QByteArray out(kHashBytes, Qt::Uninitialized);
  if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                        int(salt.size()), iterations, EVP_sha256(), int(out.size()),
                        reinterpret_cast<unsigned char*>(out.data())) != 1) {
    throw std::runtime_error("The PIN could not be protected");
  }
  return out;
}

}  // namespace

QString protect(const QString& digits) {
  QByteArray salt(kSaltBytes, Qt::Uninitialized);
  // A failed random draw throws, so the uninitialized buffer is never used as a salt.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), int(salt.size())) != 1) {
    throw std::runtime_error("No random salt for the PIN");
  }
  const QByteArray hash = derive(digits, salt, kIterations);
  // Gives "pbkdf2-sha256$120000$" followed by 24 base64 characters for the 16 salt bytes, a '$',
  // and 44 base64 characters for the 32 hash bytes.
  return QStringLiteral("%1$%2$%3$%4")
      .arg(kScheme)
      .arg(kIterations)
      .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool isProtected(const QString& stored) { return parse(stored).has_value(); }

bool matches(const QString& stored, const QString& entry) {
  const std::optional<ProtectedForm> form = parse(stored);
  if (!form) return false;
  const QByteArray candidate = derive(entry, form->salt, form->iterations);
  // candidate comes from derive and form->hash was length-checked by parse, so both hold the
  // kHashBytes being compared.
  return CRYPTO_memcmp(candidate.constData(), form->hash.constData(), kHashBytes) == 0;
}

bool matchesOnBorrowedThread(const QString& stored, const QString& entry) {
  // The guard calls OPENSSL_thread_stop whether matches returns or throws.
  const auto release = qScopeGuard([] { OPENSSL_thread_stop(); });
  return matches(stored, entry);
}

bool isClearPin(const QString& value) {
  // anchoredPattern requires the whole string to match, so "12345" and " 1234" fail. The static
  // pattern is built once and shared by every call.
  static const QRegularExpression fourDigits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{4}")));
  return fourDigits.match(value).hasMatch();
}

}  // namespace kestrix::core::protected_pin
