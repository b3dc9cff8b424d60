#pragma once

#include <functional>
#include <memory>

#include "platform/async/shared_task.h"
#include "platform/secure_store/secure_store.h"

namespace kestrix::platform {

// The secure store while the one to use is still being chosen (the keyring is probed, say):
// every call waits until `choosing` has answered the store, then goes to it. So the choice
// runs alongside start-up and holds up only what needs a secret. When the choice fails,
// every call raises its failure. Every call first runs `needed`, so a choice put off until
// later can be started as soon as something waits for it.
class PendingSecureStore final : public SecureStore {
 public:
  explicit PendingSecureStore(QCoro::Task<std::shared_ptr<SecureStore>> choosing,
                              std::function<void()> needed = {});

  QCoro::Task<bool> containsKey(QString key) override;
  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;
  QCoro::Task<bool> keepsSecretsAcrossRestarts() override;

 private:
  QCoro::Task<std::shared_ptr<SecureStore>> chosen();

  SharedTask<std::shared_ptr<SecureStore>> chosen_;
  std::function<void()> needed_;
};

}  // namespace kestrix::platform
