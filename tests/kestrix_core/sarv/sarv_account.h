/*
 * Provides a test double for AccountRepository whose auth status, access token and account record
 * are plain state that the test sets directly. report() stores a status and broadcasts it.
 * listenStatus() subscribes and then broadcasts the stored status, so a new listener hears the
 * current status at once. The account-info and account-event streams give empty subscriptions, and
 * the async operations finish immediately with fixed answers.
 */
#pragma once

#include "kestrix_core/account/account_repository/account_repository.h"

// An account repository whose status, access token and account record the test sets;
// the rest is inert. The status stream delivers the current status first.
class SarvAccount final : public kestrix::core::AccountRepository {
 public:
  using AuthStatus = kestrix::core::AuthStatus;

  std::optional<QString> token = QStringLiteral("token-1");
  // By default the account is signed out yet holds token-1 and one address. Set either to nullopt
  // to model a missing token or record.
  std::optional<kestrix::core::AccountInfo> info = account({QStringLiteral("owner@example.com")});

  // Builds a record with the fixed id "user-1" and the given addresses.
  static kestrix::core::AccountInfo account(QStringList emails) {
    kestrix::core::AccountInfo info;
    info.id = QStringLiteral("user-1");
    info.emails = std::move(emails);
    return info;
  }

  // The status is stored before it is broadcast, so currentStatus(), isAuthenticated() and
  // deleteAccount() answer with it.
  void report(AuthStatus status) {
    status_ = status;
    statuses_.add(status);
  }

  kestrix::platform::Subscription listenStatus(QObject* context, std::function<void(AuthStatus)> onStatus) override {
    auto subscription = statuses_.listen(context, [onStatus](const AuthStatus& s) { onStatus(s); });
    // The add comes after listen, so this new subscription also receives the current status.
    statuses_.add(status_);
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
  // Leaves the status unchanged and answers it.
  QCoro::Task<AuthStatus> deleteAccount() override { co_return status_; }
  QCoro::Task<std::optional<kestrix::core::WebProfile>> getUserProfile(bool) override { co_return std::nullopt; }
  // Answers the first address, or nullopt when there is no record or the record has no addresses.
  std::optional<QString> getEmail() const override { return info && !info->emails.isEmpty() ? std::optional(info->emails.first()) : std::nullopt; }
  std::optional<kestrix::core::AccountInfo> getAccountInfo() const override { return info; }
  std::optional<QString> getAccessToken() const override { return token; }
  bool isAuthenticated() const override { return status_ == AuthStatus::authenticated; }
  AuthStatus currentStatus() const override { return status_; }
  QCoro::Task<bool> handleAutoLogin(std::optional<QString>) override { co_return false; }
  void dispose() override {}

 private:
  AuthStatus status_ = AuthStatus::unauthenticated;
  kestrix::platform::Broadcast<AuthStatus> statuses_;
};
