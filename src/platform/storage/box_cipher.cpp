/*
 * Wraps OpenSSL's EVP AES-256-GCM calls to seal and open byte blocks under one 32-byte key held in
 * a fixed array. seal draws a fresh random nonce on each call and lays out nonce, ciphertext and
 * tag in a single buffer. open splits that layout, verifies the tag together with the associated
 * data, and reports any failure as nullopt instead of throwing. Each call creates its own cipher
 * context, freed by a unique_ptr deleter, so one BoxCipher can seal and open any number of times.
 */
#include "platform/storage/box_cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <memory>

#include "platform/storage/storage_error.h"

namespace kestrix::platform {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Context creation fails only on allocation failure; that case throws rather than returning null.
CipherContext newContext() {
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) {
    throw StorageError(QStringLiteral("Cannot create a cipher context"));
  }
  return context;
}

// OpenSSL takes unsigned char buffers, while Qt views hold char.
const unsigned char* bytes(QByteArrayView view) {
  return reinterpret_cast<const unsigned char*>(view.data());
}

unsigned char* bytes(QByteArray& array) { return reinterpret_cast<unsigned char*>(array.data()); }

}  // namespace

BoxCipher::BoxCipher(const QByteArray& key) {
  if (key.size() != kKeySize) {
    throw StorageError(QStringLiteral("A box encryption key must have %1 bytes").arg(kKeySize));
  }
  std::memcpy(m_key, key.constData(), kKeySize);
}

// OPENSSL_cleanse is a wipe that the compiler does not drop as a dead store, unlike a plain memset
// before destruction.
BoxCipher::~BoxCipher() { OPENSSL_cleanse(m_key, kKeySize); }

QByteArray BoxCipher::seal(QByteArrayView plaintext, QByteArrayView associatedData) const {
  // GCM ciphertext is as long as the plaintext, so a 100-byte plaintext gives 12 + 100 + 16 = 128
  // bytes.
  QByteArray sealed(kNonceSize + plaintext.size() + kTagSize, Qt::Uninitialized);
  unsigned char* nonce = bytes(sealed);
  unsigned char* ciphertext = nonce + kNonceSize;
  // The nonce is written straight into the output's first 12 bytes, so it travels with the
  // ciphertext.
  if (RAND_bytes(nonce, kNonceSize) != 1) {
    throw StorageError(QStringLiteral("Cannot get random bytes for a nonce"));
  }
  CipherContext context = newContext();
  int length = 0;
  int finalLength = 0;
  // GCM needs this order: associated data (null output buffer) before the plaintext, then final,
  // then fetching the tag. The && chain stops at the first call that fails.
  const bool ok =
      EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, m_key, nonce) == 1 &&
      EVP_EncryptUpdate(context.get(), nullptr, &length, bytes(associatedData),
                        int(associatedData.size())) == 1 &&
      EVP_EncryptUpdate(context.get(), ciphertext, &length, bytes(plaintext),
                        int(plaintext.size())) == 1 &&
      EVP_EncryptFinal_ex(context.get(), ciphertext + length, &finalLength) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize,
                          ciphertext + plaintext.size()) == 1;
  if (!ok) {
    throw StorageError(QStringLiteral("Encryption of a box record failed"));
  }
  return sealed;
}

std::optional<QByteArray> BoxCipher::open(QByteArrayView sealed,
                                          QByteArrayView associatedData) const {
  // Fewer than 28 bytes cannot hold both the nonce and the tag.
  if (sealed.size() < kOverhead) {
    return std::nullopt;
  }
  const qsizetype textSize = sealed.size() - kOverhead;
  const unsigned char* nonce = bytes(sealed);
  const unsigned char* ciphertext = nonce + kNonceSize;
  unsigned char tag[kTagSize];
  // The tag is the last 16 bytes; everything between the nonce and the tag is ciphertext.
  std::memcpy(tag, ciphertext + textSize, kTagSize);

  QByteArray plaintext(textSize, Qt::Uninitialized);
  CipherContext context = newContext();
  int length = 0;
  int finalLength = 0;
  const bool ok =
      EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, m_key, nonce) == 1 &&
      EVP_DecryptUpdate(context.get(), nullptr, &length, bytes(associatedData),
                        int(associatedData.size())) == 1 &&
      EVP_DecryptUpdate(context.get(), bytes(plaintext), &length, ciphertext, int(textSize)) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
      EVP_DecryptFinal_ex(context.get(), bytes(plaintext) + length, &finalLength) == 1;
  if (!ok) {
    return std::nullopt;
  }
  return plaintext;
}

bool BoxCipher::hasKey(const QByteArray& key) const {
  // The size is checked first. CRYPTO_memcmp then takes the same time wherever the bytes differ.
  return key.size() == kKeySize && CRYPTO_memcmp(m_key, key.constData(), kKeySize) == 0;
}

}  // namespace kestrix::platform
