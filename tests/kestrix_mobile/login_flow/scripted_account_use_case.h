#pragma once

#include <QSet>
#include <QStringList>
#include <exception>

#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_api_client.h"
#include "kestrix_mobile/app/fake_account_repository.h"
#include "kestrix_mobile/login_flow/models/account_use_case.h"
#include "platform/http/network_http_client.h"

// A use case whose answers the test sets: which addresses have an account and a password,
// and which operation fails with what. It answers at once and logs every call by name; it
// never reaches a server.
class ScriptedAccountUseCase final : public kestrix::mobile::AccountUseCase {
 public:
  using LoginResponse = kestrix::mobile::LoginResponse;
  using ResendCountdown = kestrix::mobile::ResendCountdown;

  ScriptedAccountUseCase()
      : AccountUseCase(repository_, kestrix::platform::Clock::system(),
                       std::make_shared<kestrix::core::AuthApiClient>(kestrix::core::AuthApiClient::Options{
                           .http = std::make_shared<kestrix::platform::NetworkHttpClient>()})) {}

  // Addresses for which isAccountExist answers true. The match is exact, so case and trailing
  // blanks count.
  QSet<QString> accounts;
  QSet<QString> withPassword;
  // step() throws only when failure is set and this equals the operation's name exactly, e.g.
  // "sendLoginCode". Any other call runs as usual.
  QString failingOperation;
  std::exception_ptr failure;
  QStringList calls;

  QCoro::Task<bool> isAccountExist(QString email) override {
    step("isAccountExist");
    co_return accounts.contains(email);
  }
  QCoro::Task<bool> isAccountWithPassword(QString email) override {
    step("isAccountWithPassword");
    co_return withPassword.contains(email);
  }
  QCoro::Task<bool> sendLoginCode(QString) override {
    step("sendLoginCode");
    co_return true;
  }
  QCoro::Task<bool> sendResetPasswordCode(QString) override {
    step("sendResetPasswordCode");
    co_return true;
  }
  // Not tied to calls: every sign-in stream starts at 120, even when no code was sent.
  std::shared_ptr<ResendCountdown> getResendLoginCodeStream(const QString&) override {
    return ResendCountdown::single(120);
  }
  std::shared_ptr<ResendCountdown> getResendForgotPasswordCodeStream(const QString&) override {
    // Empty until a sendResetPasswordCode call is in the log, so a reset-code page reached before
    // that send shows no countdown.
    return calls.contains(QStringLiteral("sendResetPasswordCode")) ? ResendCountdown::single(120)
                                                                   : ResendCountdown::empty();
  }
  QCoro::Task<LoginResponse> validateLoginCode(QString, QString) override {
    step("validateLoginCode");
    co_return LoginResponse{};
  }
  QCoro::Task<> validateResetPasswordCode(QString, QString) override {
    step("validateResetPasswordCode");
    co_return;
  }
  QCoro::Task<LoginResponse> login(QString, QString) override {
    step("login");
    co_return LoginResponse{};
  }
  QCoro::Task<LoginResponse> signUp(QString, QString) override {
    step("signUp");
    co_return LoginResponse{};
  }
  QCoro::Task<LoginResponse> resetPassword(QString, QString, QString) override {
    step("resetPassword");
    co_return LoginResponse{};
  }

 private:
  // The name is logged before the throw, so a failing call still appears in calls. The exception
  // escapes from the coroutine, and the caller sees it when it awaits the task.
  void step(const char* name) {
    calls.append(QString::fromLatin1(name));
    if (failure && failingOperation == QLatin1String(name)) std::rethrow_exception(failure);
  }

  FakeAccountRepository repository_;
};
