#pragma once

#include "platform/secure_store/secure_store.h"

namespace kestrix::platform {

// A device keychain that is there but refuses every request, as a locked or broken one
// does: every operation raises SecureStoreException. Its secrets would outlive a restart.
class LockedSecureStore final : public SecureStore {
 public:
  QCoro::Task<bool> containsKey(QString key) override;
  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;
  QCoro::Task<bool> keepsSecretsAcrossRestarts() override { co_return true; }
};

}  // namespace kestrix::platform
