/*
 * Keeps secrets in a hash for the object's lifetime. Each operation first checks a list of armed
 * failures, so a test can make any chosen call throw.
 */
#include "platform/secure_store/in_memory_secure_store.h"

#include "platform/secure_store/secure_store_exception.h"

namespace kestrix::platform {

QCoro::Task<bool> InMemorySecureStore::containsKey(QString key) {
  // The check comes before any change, so an armed call leaves the values untouched.
  throwIfArmed(Operation::ContainsKey, key);
  co_return values_.contains(key);
}

QCoro::Task<std::optional<QString>> InMemorySecureStore::read(QString key) {
  throwIfArmed(Operation::Read, key);
  const auto found = values_.constFind(key);
  co_return found == values_.cend() ? std::nullopt : std::optional<QString>(*found);
}

QCoro::Task<> InMemorySecureStore::write(QString key, QString value) {
  throwIfArmed(Operation::Write, key);
  values_.insert(key, value);
  co_return;
}

QCoro::Task<> InMemorySecureStore::remove(QString key) {
  throwIfArmed(Operation::Remove, key);
  values_.remove(key);
  co_return;
}

void InMemorySecureStore::failNext(Operation operation) { armedFailures_.append(operation); }

void InMemorySecureStore::throwIfArmed(Operation operation, const QString& key) {
  // removeOne takes one matching entry, so arming Write twice fails the next two writes, while
  // other armed operations wait for their own calls.
  if (armedFailures_.removeOne(operation)) {
    throw SecureStoreException(
        QStringLiteral("Secure store failure (simulated) for key %1").arg(key));
  }
}

}  // namespace kestrix::platform
