/*
 * Wraps an existing AccountRepository by reference and forwards each override to it unchanged,
 * returning the inner repository's tasks, subscriptions and values exactly as they come back. Only
 * reauthorize() keeps state of its own: it bumps a counter before forwarding. The count therefore
 * reflects calls made on the wrapper, however the inner repository handles them. Tests hand this
 * wrapper to the code under test and read reauthorizations() afterwards.
 */
#pragma once

#include "kestrix_core/account/account_repository/account_repository.h"

namespace kestrix::test {

// An account repository that hands every call to `inner` and counts the re-authorisations
// asked of it, so a test sees how often a caller asked, not how often the backend was.
class CountingAccountRepository final : public core::AccountRepository {
 public:
  // Stores a reference, not a copy, so the inner repository must outlive this wrapper. Destroying
  // the wrapper neither disposes nor deletes it.
  explicit CountingAccountRepository(core::AccountRepository& inner) : inner_(inner) {}

  int reauthorizations() const { return reauthorizations_; }

  QCoro::Task<bool> reauthorize() override {
    // Counted when the call is made, before the returned task runs, so a call whose task is never
    // awaited, or fails, still adds one.
    ++reauthorizations_;
    return inner_.reauthorize();
  }

  platform::Subscription listenStatus(QObject* context,
                                      std::function<void(core::AuthStatus)> onStatus) override {
    // The context and callback go straight through, so the subscription returned is the inner
    // repository's own.
    return inner_.listenStatus(context, std::move(onStatus));
  }
  platform::Subscription listenAccountInfo(
      QObject* context,
      std::function<void(const std::optional<core::AccountInfo>&)> onAccountInfo) override {
    return inner_.listenAccountInfo(context, std::move(onAccountInfo));
  }
  platform::Subscription listenAccountEvents(QObject* context,
                                             std::function<void(core::AccountEvents)> onEvent) override {
    return inner_.listenAccountEvents(context, std::move(onEvent));
  }
  QCoro::Task<bool> init() override { return inner_.init(); }
  QCoro::Task<> saveAuth(QString accessToken, QString refreshToken, QString eventName) override {
    return inner_.saveAuth(std::move(accessToken), std::move(refreshToken), std::move(eventName));
  }
  QCoro::Task<> saveTokens(QString accessToken, QString refreshToken) override {
    return inner_.saveTokens(std::move(accessToken), std::move(refreshToken));
  }
  QCoro::Task<> logout() override { return inner_.logout(); }
  QCoro::Task<core::AuthStatus> deleteAccount() override { return inner_.deleteAccount(); }
  QCoro::Task<std::optional<core::WebProfile>> getUserProfile(bool ignoreUnauthorizedError) override {
    return inner_.getUserProfile(ignoreUnauthorizedError);
  }
  std::optional<QString> getEmail() const override { return inner_.getEmail(); }
  std::optional<core::AccountInfo> getAccountInfo() const override { return inner_.getAccountInfo(); }
  std::optional<QString> getAccessToken() const override { return inner_.getAccessToken(); }
  bool isAuthenticated() const override { return inner_.isAuthenticated(); }
  core::AuthStatus currentStatus() const override { return inner_.currentStatus(); }
  QCoro::Task<bool> handleAutoLogin(std::optional<QString> code) override {
    return inner_.handleAutoLogin(std::move(code));
  }
  void dispose() override { inner_.dispose(); }

 private:
  core::AccountRepository& inner_;
  // Starts at zero for each wrapper and is only ever incremented, never reset.
  int reauthorizations_ = 0;
};

}  // namespace kestrix::test
