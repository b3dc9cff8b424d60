/*
 * Stands in for the account repository in the settings module's tests, holding one record and an
 * authentication status in memory. signIn and publish set the record; publish also pushes it to
 * listeners, which is how a test makes a cubit see a change. The public fields steer and record
 * log-out and deletion. Token, profile, status-stream and auto-login calls answer with fixed empty
 * or false results.
 */
#pragma once

#include <stdexcept>

#include "kestrix_core/account/account_repository/account_repository.h"

namespace kestrix::settings_ui::test {

// An account repository for the settings module's tests: the test sets the stored record
// and how a deletion ends; the record stream publishes what `publish` is given.
class SettingsAccountRepository final : public core::AccountRepository {
 public:
  using AuthStatus = core::AuthStatus;
  // confirmed clears the record, notConfirmed leaves the account signed in, and fails throws.
  enum class Deletion { confirmed, notConfirmed, fails };

  // Sets the record and status quietly: listeners hear nothing until publish is called.
  void signIn(core::AccountInfo info) {
    stored_ = std::move(info);
    status_ = AuthStatus::authenticated;
  }
  // Publishes `info` on the record stream (stored as well).
  void publish(std::optional<core::AccountInfo> info) {
    // Changes only the record, not the status, so isAuthenticated keeps its earlier answer.
    stored_ = info;
    records_.add(info);
  }
  // Read by each deleteAccount call, so a test may change it between calls.
  Deletion deletion = Deletion::confirmed;
  int logouts = 0;
  bool logoutFails = false;

  // Returns an empty subscription: status listeners are never called.
  platform::Subscription listenStatus(QObject*, std::function<void(AuthStatus)>) override { return {}; }
  platform::Subscription listenAccountInfo(
      QObject* context, std::function<void(const std::optional<core::AccountInfo>&)> onAccountInfo) override {
    return records_.listen(context, std::move(onAccountInfo));
  }
  platform::Subscription listenAccountEvents(QObject*, std::function<void(core::AccountEvents)>) override {
    return {};
  }
  QCoro::Task<bool> init() override { co_return true; }
  QCoro::Task<> saveAuth(QString, QString, QString) override { co_return; }
  QCoro::Task<> saveTokens(QString, QString) override { co_return; }
  QCoro::Task<> logout() override {
    // Counted before the possible throw, so failed attempts are counted too.
    ++logouts;
    if (logoutFails) throw std::runtime_error("the record could not be written");
    stored_.reset();
    status_ = AuthStatus::unauthenticated;
    co_return;
  }
  QCoro::Task<bool> reauthorize() override { co_return false; }
  QCoro::Task<AuthStatus> deleteAccount() override {
    if (deletion == Deletion::fails) throw std::runtime_error("no connection");
    // With notConfirmed, nothing changes and the current status is returned, authenticated if
    // signed in.
    if (deletion == Deletion::confirmed) {
      stored_.reset();
      status_ = AuthStatus::unauthenticated;
    }
    co_return status_;
  }
  QCoro::Task<std::optional<core::WebProfile>> getUserProfile(bool) override { co_return std::nullopt; }
  std::optional<QString> getEmail() const override {
    // The first address, or an empty QString when the record has no addresses, since
    // QList::value(0) falls back to a default value.
    return stored_ ? std::optional<QString>(stored_->emails.value(0)) : std::nullopt;
  }
  std::optional<core::AccountInfo> getAccountInfo() const override { return stored_; }
  std::optional<QString> getAccessToken() const override { return std::nullopt; }
  bool isAuthenticated() const override { return status_ == AuthStatus::authenticated; }
  AuthStatus currentStatus() const override { return status_; }
  QCoro::Task<bool> handleAutoLogin(std::optional<QString>) override { co_return false; }
  void dispose() override {}

 private:
  AuthStatus status_ = AuthStatus::unauthenticated;
  std::optional<core::AccountInfo> stored_;
  platform::Broadcast<std::optional<core::AccountInfo>> records_;
};

// Every account made here has the same id; name and nickname repeat the address, and
// markedForDeletion stays unset unless given.
inline core::AccountInfo accountOf(const QString& email, std::optional<bool> markedForDeletion = std::nullopt) {
  core::AccountInfo info;
  info.id = QStringLiteral("id-1");
  info.emails = {email};
  info.name = email;
  info.nickname = email;
  info.markedForDeletion = markedForDeletion;
  return info;
}

}  // namespace kestrix::settings_ui::test
