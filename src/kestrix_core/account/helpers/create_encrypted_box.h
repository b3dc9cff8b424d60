#pragma once

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include "kestrix_core/common/open_box_and_recreate_if_need.h"
#include "platform/secure_store/secure_store.h"
#include "platform/storage/record_store.h"

namespace kestrix::core {

// The encrypted account box; its key lives in the secure store under the same name.
inline const QString kAccountBoxName = QStringLiteral("sensitives_account_info_box_key");

// The 32-byte key of the account box, from the secure store, where it is kept as URL-safe
// Base64 text with padding:
// - no item: a new key from a cryptographically secure source is stored first;
// - the presence check, the write or the read fails: the SecureStoreException is raised;
//   the stored key is never deleted for it;
// - the item is present but reads as nothing: throws std::runtime_error
//   "Encryption key not found in secure storage for boxKey: sensitives_account_info_box_key";
// - the text is not Base64 of 32 bytes: reported as "EncryptionKeyError" and replaced by a
//   new key (records written under the old one are lost).
QCoro::Task<QByteArray> getEncryptionKey(platform::SecureStore& secureStore);

// The key the account box is opened with, or nothing when the record has to live in memory
// for this run:
// - a secure store whose secrets end with the process (no keyring): nothing is asked of it,
//   so no box is written that the next start could not decrypt;
// - the secure store fails (a locked or refusing keychain): reported as
//   "EncryptionKeyError"; the stored key and the box file are left for the next start.
// Other failures of getEncryptionKey() are raised.
QCoro::Task<std::optional<QByteArray>> accountBoxKey(platform::SecureStore& secureStore);

// Opens the account box encrypted under accountBoxKey(), or a box in memory without one
// (the user is signed out and can sign in for this run). A box file that cannot be opened
// or decrypted is reported, moved aside and opened again empty (the user signs in again).
template <typename T>
QCoro::Task<platform::Box<T>> createEncryptedBox(platform::RecordStore& store,
                                                 platform::SecureStore& secureStore) {
  const std::optional<QByteArray> key = co_await accountBoxKey(secureStore);
  if (!key) co_return store.openMemoryBox<T>(kAccountBoxName);
  platform::Box<T> box = co_await openBoxAndRecreateIfNeed<T>(store, kAccountBoxName, *key);
  co_return box;
}

}  // namespace kestrix::core
