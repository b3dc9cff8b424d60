/*
 * Implements a store whose every operation throws SecureStoreException naming the operation and
 * key, without touching any keychain.
 */
#include "platform/secure_store/locked_secure_store.h"

#include "platform/secure_store/secure_store_exception.h"

namespace kestrix::platform {

namespace {

// Raises; typed so that each operation can co_return it.
template <typename T>
T refuse(const char* what, const QString& key) {
  // Never returns, so T only makes the call an expression each coroutine can co_return, void
  // included.
  throw SecureStoreException(
      QStringLiteral("Keychain could not %1 %2: the keychain is locked").arg(QLatin1String(what), key));
}

}  // namespace

QCoro::Task<bool> LockedSecureStore::containsKey(QString key) {
  co_return refuse<bool>("read", key);
}

QCoro::Task<std::optional<QString>> LockedSecureStore::read(QString key) {
  co_return refuse<std::optional<QString>>("read", key);
}

QCoro::Task<> LockedSecureStore::write(QString key, QString /*value*/) {
  co_return refuse<void>("write", key);
}

QCoro::Task<> LockedSecureStore::remove(QString key) {
  co_return refuse<void>("delete", key);
}

}  // namespace kestrix::platform
