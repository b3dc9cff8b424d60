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
// - the presence check, the write or the read fails: the failure is raised (a read failure
//   is reported as "EncryptionKeyError" first); the stored key is never deleted for it;
// - the item is present but reads as nothing: throws std::runtime_error
//   "Encryption key not found in secure storage for boxKey: sensitives_account_info_box_key";
// - the text is not Base64 of 32 bytes: reported as "EncryptionKeyError" and replaced by a
//   new key (records written under the old one are lost).
QCoro::Task<QByteArray> getEncryptionKey(platform::SecureStore& secureStore);

// Opens the account box encrypted under getEncryptionKey(). A box that cannot be opened
// or decrypted is reported, moved aside and opened again empty (the user signs in again).
template <typename T>
QCoro::Task<platform::Box<T>> createEncryptedBox(platform::RecordStore& store,
                                                 platform::SecureStore& secureStore) {
  const QByteArray key = co_await getEncryptionKey(secureStore);
  platform::Box<T> box = co_await openBoxAndRecreateIfNeed<T>(store, kAccountBoxName, key);
  co_return box;
}

}  // namespace kestrix::core
