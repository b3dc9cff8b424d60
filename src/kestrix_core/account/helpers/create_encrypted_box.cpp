/*
 * Obtains the account box key from the secure store, creating it on first use and replacing it
 * when the stored text is unusable. The key is kept as URL-safe Base64 text under kAccountBoxName.
 * accountBoxKey wraps getEncryptionKey and turns secure-store failures into a memory-only run.
 */
#include "kestrix_core/account/helpers/create_encrypted_box.h"

#include <openssl/rand.h>

#include <stdexcept>

#include "kestrix_core/common/capture_exception.h"
#include "platform/secure_store/secure_store_exception.h"
#include "platform/storage/box_cipher.h"

namespace kestrix::core {
namespace {

constexpr auto kBase64 = QByteArray::Base64UrlEncoding;

QCoro::Task<> generateKey(platform::SecureStore& secureStore) {
  QByteArray bytes(platform::BoxCipher::kKeySize, Qt::Uninitialized);
  // RAND_bytes returns 1 only on success; any other result throws before anything is stored.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), int(bytes.size())) != 1) {
    throw std::runtime_error("No secure random bytes for the account box key");
  }
  const QString text = QString::fromLatin1(bytes.toBase64(kBase64));
  // The raw bytes are wiped once they are encoded; only the Base64 text reaches the store.
  bytes.fill('\0');
  co_await secureStore.write(kAccountBoxName, text);
}

QCoro::Task<QString> readKeyText(platform::SecureStore& secureStore) {
  const std::optional<QString> text = co_await secureStore.read(kAccountBoxName);
  if (!text) {
    throw std::runtime_error(
        "Encryption key not found in secure storage for boxKey: sensitives_account_info_box_key");
  }
  co_return *text;
}

// The key bytes, or nothing when the text does not hold a whole key.
std::optional<QByteArray> decodeKey(const QString& text) {
  const auto decoded =
      QByteArray::fromBase64Encoding(text.toLatin1(), kBase64 | QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || decoded.decoded.size() != platform::BoxCipher::kKeySize) return std::nullopt;
  return decoded.decoded;
}

}  // namespace

QCoro::Task<QByteArray> getEncryptionKey(platform::SecureStore& secureStore) {
  const bool present = co_await secureStore.containsKey(kAccountBoxName);
  if (!present) co_await generateKey(secureStore);
  const QString text = co_await readKeyText(secureStore);
  if (std::optional<QByteArray> key = decodeKey(text)) co_return *key;

  // The unusable key is reported, overwritten by a fresh one and read back once, so a store that
  // cannot keep the new key ends in an exception rather than a loop.
  const auto corrupt = std::make_exception_ptr(
      std::runtime_error("The account box key in the secure store is not a 32-byte key"));
  co_await captureExceptionAsync(corrupt, QStringLiteral("EncryptionKeyError"));
  co_await generateKey(secureStore);
  const QString replaced = co_await readKeyText(secureStore);
  std::optional<QByteArray> key = decodeKey(replaced);
  if (!key) throw std::runtime_error("The account box key could not be replaced");
  co_return *key;
}

QCoro::Task<std::optional<QByteArray>> accountBoxKey(platform::SecureStore& secureStore) {
  if (!co_await secureStore.keepsSecretsAcrossRestarts()) co_return std::nullopt;
  // The failure is kept and reported after the handler because a coroutine may not co_await inside
  // a catch block.
  std::exception_ptr failure;
  try {
    const QByteArray key = co_await getEncryptionKey(secureStore);
    co_return key;
  } catch (const platform::SecureStoreException&) {
    failure = std::current_exception();
  }
  co_await captureExceptionAsync(failure, QStringLiteral("EncryptionKeyError"));
  co_return std::nullopt;
}

}  // namespace kestrix::core
