/*
 * Forwards every SecureStore call to the store that the `choosing` task answers, awaited through
 * chosen() from the SharedTask that holds it; each call first runs `needed`.
 */
#include "platform/secure_store/pending_secure_store.h"

namespace kestrix::platform {

PendingSecureStore::PendingSecureStore(QCoro::Task<std::shared_ptr<SecureStore>> choosing,
                                       std::function<void()> needed)
    : chosen_(std::move(choosing)), needed_(std::move(needed)) {}

QCoro::Task<std::shared_ptr<SecureStore>> PendingSecureStore::chosen() {
  // Runs on every call, not just the first, so `needed` must cope with being called again after
  // the choice has started.
  if (needed_) needed_();
  const std::shared_ptr<SecureStore> store = co_await chosen_.result();
  co_return store;
}

QCoro::Task<bool> PendingSecureStore::containsKey(QString key) {
  // Holding the shared_ptr in this frame keeps the chosen store alive until the forwarded call
  // finishes.
  const std::shared_ptr<SecureStore> store = co_await chosen();
  co_return co_await store->containsKey(std::move(key));
}

QCoro::Task<std::optional<QString>> PendingSecureStore::read(QString key) {
  const std::shared_ptr<SecureStore> store = co_await chosen();
  co_return co_await store->read(std::move(key));
}

QCoro::Task<> PendingSecureStore::write(QString key, QString value) {
  const std::shared_ptr<SecureStore> store = co_await chosen();
  co_await store->write(std::move(key), std::move(value));
}

QCoro::Task<> PendingSecureStore::remove(QString key) {
  const std::shared_ptr<SecureStore> store = co_await chosen();
  co_await store->remove(std::move(key));
}

QCoro::Task<bool> PendingSecureStore::keepsSecretsAcrossRestarts() {
  const std::shared_ptr<SecureStore> store = co_await chosen();
  co_return co_await store->keepsSecretsAcrossRestarts();
}

}  // namespace kestrix::platform
