#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace kestrix::platform {

// AES-256-GCM sealing of box frames. A sealed block is a random 12-byte nonce, the
// ciphertext and the 16-byte tag. The key is wiped from memory when the cipher goes away.
class BoxCipher {
 public:
  static constexpr int kKeySize = 32;
  static constexpr int kNonceSize = 12;
  static constexpr int kTagSize = 16;
  static constexpr int kOverhead = kNonceSize + kTagSize;

  // Throws StorageError unless `key` has 32 bytes.
  explicit BoxCipher(const QByteArray& key);
  ~BoxCipher();
  BoxCipher(const BoxCipher&) = delete;
  BoxCipher& operator=(const BoxCipher&) = delete;

  QByteArray seal(QByteArrayView plaintext, QByteArrayView associatedData) const;
  // nullopt when the tag does not match (wrong key or altered data).
  std::optional<QByteArray> open(QByteArrayView sealed, QByteArrayView associatedData) const;
  // Compares in constant time.
  bool hasKey(const QByteArray& key) const;

 private:
  unsigned char m_key[kKeySize];
};

}  // namespace kestrix::platform
