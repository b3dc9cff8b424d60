#pragma once

#include <QHash>
#include <QList>

#include "platform/secure_store/secure_store.h"

namespace kestrix::platform {

// A SecureStore that keeps its values in memory for the life of the object: for tests, and
// for hosts without a working keyring (which then keep no secret across restarts).
class InMemorySecureStore final : public SecureStore {
 public:
  enum class Operation { ContainsKey, Read, Write, Remove };
  // What the store plays: a device keychain (tests keep the object over a simulated
  // restart), or the secrets of this run only (a host without a keyring).
  enum class Lifetime { keychain, thisRun };

  explicit InMemorySecureStore(Lifetime lifetime = Lifetime::keychain) : lifetime_(lifetime) {}

  QCoro::Task<bool> containsKey(QString key) override;
  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;
  QCoro::Task<bool> keepsSecretsAcrossRestarts() override { co_return lifetime_ == Lifetime::keychain; }

  // The next call of `operation` raises SecureStoreException and changes nothing. Calls can
  // be armed one after another; each failure is used up once.
  void failNext(Operation operation);

 private:
  void throwIfArmed(Operation operation, const QString& key);

  Lifetime lifetime_;
  QHash<QString, QString> values_;
  QList<Operation> armedFailures_;
};

}  // namespace kestrix::platform
