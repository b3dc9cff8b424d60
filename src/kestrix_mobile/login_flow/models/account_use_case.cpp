/*
 * Carries out the sign-in flow's account calls: each backend request is created, then awaited
 * through authRequest, and a completed sign-in passes its tokens to the repository via complete().
 * sendCode keeps one map per road from address to the monotonic time of the last send. An entry
 * blocks repeat sends, a timer removes it after kResendDuration, and the countdown getters read
 * the same map. Coroutines that await more than once copy the members they need into locals, or
 * check a QPointer, because the object may be destroyed while a request is out.
 */
#include "kestrix_mobile/login_flow/models/account_use_case.h"

#include <QPointer>

#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/account/helpers/errors/account_exception.h"
#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_api_client.h"
#include "kestrix_mobile/login_flow/models/auth_request.h"

namespace kestrix::mobile {

using core::AccountException;
using core::ErrorType;

AccountUseCase::AccountUseCase(core::AccountRepository& repository, platform::Clock& clock,
                               std::shared_ptr<core::AuthApiClient> client, QObject* parent)
    : QObject(parent),
      repository_(repository),
      clock_(clock),
      client_(client ? std::move(client) : core::AuthApiClient::instance()) {}

AccountUseCase::~AccountUseCase() = default;

// Requests are made into locals before they are awaited: GCC 12 mishandles task temporaries
// that live across a co_await.
QCoro::Task<bool> AccountUseCase::isAccountExist(QString email) {
  QCoro::Task<bool> request = client_->isUserExist(email);
  co_return co_await authRequest(clock_, std::move(request));
}

QCoro::Task<bool> AccountUseCase::isAccountWithPassword(QString email) {
  QCoro::Task<bool> request = client_->isAccountWithPassword(email);
  co_return co_await authRequest(clock_, std::move(request));
}

QCoro::Task<bool> AccountUseCase::sendLoginCode(QString email) { co_return co_await sendCode(email, Road::login); }

QCoro::Task<bool> AccountUseCase::sendResetPasswordCode(QString email) {
  co_return co_await sendCode(email, Road::reset);
}

QCoro::Task<bool> AccountUseCase::sendCode(QString email, Road road) {
  // A present entry means a send is in flight or its window is still open, e.g. a second tap 10 s
  // after a successful send returns false without any request.
  if (sentAt(road).contains(email)) co_return false;
  // The entry goes in before the first wait, so a second send in flight is refused at once.
  sentAt(road).insert(email, clock_.monotonicNow());
  // The flow may close while the request is out: nothing of it is touched then.
  const QPointer<AccountUseCase> self(this);
  // The failure is kept and handled after the try, so success and failure both pass through the
  // same liveness check.
  std::exception_ptr failure;
  try {
    QCoro::Task<bool> request =
        road == Road::login ? client_->sendCodeToEmail(email) : client_->sendResetPasswordCodeToEmail(email);
    const bool sent = co_await authRequest(clock_, std::move(request));
    if (!sent) throw AccountException(ErrorType::somethingWentWrong);
  } catch (...) {
    failure = std::current_exception();
  }
  // The object was destroyed meanwhile and its maps are gone, so the result is only reported; a
  // false answer from the backend still surfaces as somethingWentWrong.
  if (!self) {
    if (failure) std::rethrow_exception(failure);
    co_return true;
  }
  // Removing the entry lets the user retry at once after a failed send.
  if (failure) {
    sentAt(road).remove(email);
    std::rethrow_exception(failure);
  }
  // The window runs from the backend's answer.
  sentAt(road).insert(email, clock_.monotonicNow());
  // 300 s after the backend's answer the entry is removed, and the next send for that address and
  // road is allowed.
  clock_.singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(kResendDuration), this,
                    [this, email, road] { sentAt(road).remove(email); });
  co_return true;
}

std::shared_ptr<ResendCountdown> AccountUseCase::getResendLoginCodeStream(const QString& email) {
  return resendCountdown(loginCodeSentAt_, email);
}

std::shared_ptr<ResendCountdown> AccountUseCase::getResendForgotPasswordCodeStream(const QString& email) {
  return resendCountdown(resetCodeSentAt_, email);
}

std::shared_ptr<ResendCountdown> AccountUseCase::resendCountdown(const SentAt& sentAt, const QString& email) {
  const auto found = sentAt.constFind(email);
  // No entry (never sent, or the window is over) gives a countdown that is already done and has no
  // value.
  if (found == sentAt.constEnd()) return ResendCountdown::empty();
  return ResendCountdown::since(clock_, *found, kResendDuration, kTickDuration);
}

QCoro::Task<LoginResponse> AccountUseCase::validateLoginCode(QString code, QString email) {
  // The repository is taken into a local before the first await, since the object may be gone by
  // the time complete() runs; client_ and clock_ are read while the call's arguments are
  // evaluated, before that await.
  core::AccountRepository& repository = repository_;
  QCoro::Task<core::AuthResponse> request = client_->verifyLoginCode(email, code);
  core::AuthResponse tokens = co_await authRequest(clock_, std::move(request));
  co_return co_await complete(repository, std::move(tokens), QStringLiteral("LogWithCodeSuccess"));
}

QCoro::Task<> AccountUseCase::validateResetPasswordCode(QString code, QString email) {
  QCoro::Task<> request = client_->verifyResetPasswordCode(email, code);
  // Only the outcome matters: returning means the code was accepted, and a rejection arrives as
  // the request's exception.
  co_await authRequest(clock_, std::move(request));
}

// The steps after the first await use copies of the members: the flow may close meanwhile.
QCoro::Task<LoginResponse> AccountUseCase::login(QString email, QString password) {
  core::AccountRepository& repository = repository_;
  platform::Clock& clock = clock_;
  const std::shared_ptr<core::AuthApiClient> client = client_;
  QCoro::Task<bool> check = client->isUserExist(email);
  if (!co_await authRequest(clock, std::move(check))) throw AccountException(ErrorType::emailNotFound);
  QCoro::Task<core::AuthResponse> request = client->loginPassword(email, password);
  core::AuthResponse tokens = co_await authRequest(clock, std::move(request));
  co_return co_await complete(repository, std::move(tokens), QStringLiteral("LoginSuccess"));
}

QCoro::Task<LoginResponse> AccountUseCase::signUp(QString email, QString password) {
  core::AccountRepository& repository = repository_;
  platform::Clock& clock = clock_;
  const std::shared_ptr<core::AuthApiClient> client = client_;
  QCoro::Task<bool> check = client->isUserExist(email);
  if (co_await authRequest(clock, std::move(check))) throw AccountException(ErrorType::useAnotherEmail);
  QCoro::Task<core::AuthResponse> request = client->signUpPassword(email, password);
  core::AuthResponse tokens = co_await authRequest(clock, std::move(request));
  co_return co_await complete(repository, std::move(tokens), QStringLiteral("SignUpSuccess"));
}

QCoro::Task<LoginResponse> AccountUseCase::resetPassword(QString code, QString email, QString password) {
  core::AccountRepository& repository = repository_;
  platform::Clock& clock = clock_;
  const std::shared_ptr<core::AuthApiClient> client = client_;
  QCoro::Task<bool> check = client->isAccountWithPassword(email);
  // The check runs before the reset, and its answer only chooses the event name passed to the
  // repository.
  const bool hadPassword = co_await authRequest(clock, std::move(check));
  QCoro::Task<core::AuthResponse> request = client->resetPassword(email, password, code);
  core::AuthResponse tokens = co_await authRequest(clock, std::move(request));
  co_return co_await complete(repository, std::move(tokens), hadPassword ? QStringLiteral("NewPasswordResetSuccess")
                                                                         : QStringLiteral("NewPasswordSetSuccess"));
}

QCoro::Task<LoginResponse> AccountUseCase::complete(core::AccountRepository& repository, core::AuthResponse tokens,
                                                    QString eventName) {
  co_await repository.saveAuth(tokens.accessToken, tokens.refreshToken, eventName);
  co_return LoginResponse{};
}

}  // namespace kestrix::mobile
