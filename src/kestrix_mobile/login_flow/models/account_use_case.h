#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

#include <qcoro/qcorotask.h>

#include "kestrix_core/account/helpers/orvelle_auth_helper/auth_response.h"
#include "kestrix_mobile/login_flow/models/login_response.h"
#include "kestrix_mobile/login_flow/models/resend_countdown.h"
#include "platform/async/clock.h"

namespace kestrix::core {
class AccountRepository;
class AuthApiClient;
}  // namespace kestrix::core

namespace kestrix::mobile {

// The sign-in flow's way to the account backend. Every call is bounded by authRequest (20 s,
// network trouble -> noInternet). Code e-mails go out at most once per address and road
// (sign-in code, reset code) per resend window, which starts when the backend accepted the
// send and is measured on the monotonic clock; addresses are keys exactly as typed. Every
// completed sign-in hands the tokens to the account repository with the road's event name.
// One instance per sign-in flow, so a new flow may send a code to the same address at once.
// The operations are virtual so the flow's tests can script them.
class AccountUseCase : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::seconds kResendDuration{300};
  static constexpr std::chrono::milliseconds kTickDuration{600};

  // Throws "AuthApiClient has not been initialized." (std::logic_error) without a client.
  // `repository` and `clock` must outlive this object.
  explicit AccountUseCase(core::AccountRepository& repository, platform::Clock& clock = platform::Clock::system(),
                          std::shared_ptr<core::AuthApiClient> client = nullptr, QObject* parent = nullptr);
  ~AccountUseCase() override;

  virtual QCoro::Task<bool> isAccountExist(QString email);
  virtual QCoro::Task<bool> isAccountWithPassword(QString email);
  // True when a code went out now; false while the address's window blocks it.
  virtual QCoro::Task<bool> sendLoginCode(QString email);
  virtual QCoro::Task<bool> sendResetPasswordCode(QString email);
  // The countdown of the address's last code of that road, or an empty one.
  virtual std::shared_ptr<ResendCountdown> getResendLoginCodeStream(const QString& email);
  virtual std::shared_ptr<ResendCountdown> getResendForgotPasswordCodeStream(const QString& email);
  // "LogWithCodeSuccess"; also the code road's sign-up.
  virtual QCoro::Task<LoginResponse> validateLoginCode(QString code, QString email);
  virtual QCoro::Task<> validateResetPasswordCode(QString code, QString email);
  // emailNotFound for an unknown address (no password call); "LoginSuccess".
  virtual QCoro::Task<LoginResponse> login(QString email, QString password);
  // useAnotherEmail for a known address (no sign-up call); "SignUpSuccess".
  virtual QCoro::Task<LoginResponse> signUp(QString email, QString password);
  // "NewPasswordResetSuccess" when the account had a password, else "NewPasswordSetSuccess".
  virtual QCoro::Task<LoginResponse> resetPassword(QString code, QString email, QString password);

 private:
  using SentAt = QHash<QString, platform::Clock::MonotonicTime>;
  enum class Road { login, reset };

  SentAt& sentAt(Road road) { return road == Road::login ? loginCodeSentAt_ : resetCodeSentAt_; }
  QCoro::Task<bool> sendCode(QString email, Road road);
  std::shared_ptr<ResendCountdown> resendCountdown(const SentAt& sentAt, const QString& email);
  // Hands the tokens to the account repository with `eventName`.
  static QCoro::Task<LoginResponse> complete(core::AccountRepository& repository, core::AuthResponse tokens,
                                             QString eventName);

  core::AccountRepository& repository_;
  platform::Clock& clock_;
  std::shared_ptr<core::AuthApiClient> client_;
  SentAt loginCodeSentAt_;
  SentAt resetCodeSentAt_;
};

}  // namespace kestrix::mobile
