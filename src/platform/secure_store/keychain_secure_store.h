#pragma once

#include "platform/secure_store/secure_store.h"

namespace kestrix::platform {

// A SecureStore over the platform keyring (qtkeychain), with every item under one service
// name. Never falls back to a plain file: without a keyring every operation fails (see
// isKeychainAvailable()).
class KeychainSecureStore final : public SecureStore {
 public:
  explicit KeychainSecureStore(QString service);

  QCoro::Task<bool> containsKey(QString key) override;
  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;
  QCoro::Task<bool> keepsSecretsAcrossRestarts() override { co_return true; }

 private:
  QString service_;
};

}  // namespace kestrix::platform
