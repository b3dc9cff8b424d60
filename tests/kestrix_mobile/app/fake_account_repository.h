/*
 * A test double for the account repository: the test writes the access token and account record
 * directly and drives the auth status through report(), which both sets the status the getters
 * read and broadcasts it to listeners. Every other call returns an empty subscription or a fixed
 * result, and dispose() only raises a flag the test can check.
 */
#pragma once

#include "kestrix_core/account/account_repository/account_repository.h"

// An account repository whose status, access token and account record the test sets;
// everything else is inert.
class FakeAccountRepository final : public kestrix::core::AccountRepository {
 public:
  using AuthStatus = kestrix::core::AuthStatus;

  std::optional<QString> accessToken;
  std::optional<kestrix::core::AccountInfo> accountInfo;

  void report(AuthStatus status) {
    status_ = status;
    statuses_.add(status);
  }
  bool disposed = false;

  // Subscribes before re-adding the stored status, so the new listener is already registered when
  // the current status is broadcast.
  kestrix::platform::Subscription listenStatus(QObject* context, std::function<void(AuthStatus)> onStatus) override {
    auto subscription = statuses_.listen(context, [onStatus](const AuthStatus& s) { onStatus(s); });
    statuses_.add(status_);  // the current status first
    return subscription;
  }
  kestrix::platform::Subscription listenAccountInfo(
      QObject*, std::function<void(const std::optional<kestrix::core::AccountInfo>&)>) override {
    return {};
  }
  kestrix::platform::Subscription listenAccountEvents(QObject*,
                                                      std::function<void(kestrix::core::AccountEvents)>) override {
    return {};
  }
  QCoro::Task<bool> init() override { co_return true; }
  QCoro::Task<> saveAuth(QString, QString, QString) override { co_return; }
  QCoro::Task<> saveTokens(QString, QString) override { co_return; }
  QCoro::Task<> logout() override { co_return; }
  QCoro::Task<bool> reauthorize() override { co_return false; }
  QCoro::Task<AuthStatus> deleteAccount() override { co_return status_; }
  QCoro::Task<std::optional<kestrix::core::WebProfile>> getUserProfile(bool) override { co_return std::nullopt; }
  // Gives the first address of the set record, or nullopt when no record is set or its email list
  // is empty.
  std::optional<QString> getEmail() const override {
    return accountInfo && !accountInfo->emails.isEmpty() ? std::optional(accountInfo->emails.first()) : std::nullopt;
  }
  std::optional<kestrix::core::AccountInfo> getAccountInfo() const override { return accountInfo; }
  std::optional<QString> getAccessToken() const override { return accessToken; }
  bool isAuthenticated() const override { return status_ == AuthStatus::authenticated; }
  AuthStatus currentStatus() const override { return status_; }
  QCoro::Task<bool> handleAutoLogin(std::optional<QString>) override { co_return false; }
  void dispose() override { disposed = true; }

 private:
  // Starts signed out, so a fresh fake reports unauthenticated to its first listener.
  AuthStatus status_ = AuthStatus::unauthenticated;
  kestrix::platform::Broadcast<AuthStatus> statuses_;
};
