#pragma once

#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>

#include "kestrix_core/account/helpers/errors/error_type.h"
#include "kestrix_mobile/login_flow/models/login_response.h"
#include "kestrix_mobile/login_flow/models/resend_countdown.h"

namespace kestrix::mobile {

// Which screen of the sign-in flow a state shows. The names of the state family are the
// screens': LoginInitialSate (initial), EnterLoginCodeSate, EnterForgotPasswordCodeSate,
// LoginWithPasswordState, ForgotPasswordSate, NewPasswordSate, LoginSuccessState.
enum class LoginStep { initial, enterLoginCode, enterForgotPasswordCode, loginWithPassword, forgotPassword,
                       newPassword, success };

// A state of the sign-in flow. Every state the flow emits counts as a change, also one equal
// to the current state. Its snapshot is {"email": email}.
struct LoginState {
  LoginStep step = LoginStep::initial;
  bool isLoading = false;
  QString email;
  std::optional<core::ErrorType> primaryError;
  // The initial screen: the password road or the code road is being looked up.
  bool isPasswordLoading = false;
  bool isCodeLoading = false;
  // The code screens: seconds left before a new code may be requested.
  std::shared_ptr<ResendCountdown> resendCodeStream;
  // The new-password screen: the reset code that was accepted.
  QString code;
  // The success state.
  std::optional<LoginResponse> response;

  bool operator==(const LoginState&) const = default;

  static LoginState initial(QString email, bool isLoading = false, std::optional<core::ErrorType> error = std::nullopt,
                            bool isPasswordLoading = false, bool isCodeLoading = false);
  static LoginState codeEntry(LoginStep step, QString email, std::shared_ptr<ResendCountdown> countdown);
  static LoginState screen(LoginStep step, QString email);
  static LoginState newPassword(QString email, QString code);
  static LoginState success(QString email);

  bool isCodeStep() const { return step == LoginStep::enterLoginCode || step == LoginStep::enterForgotPasswordCode; }
  // The same screen, loading or not, without an error.
  LoginState loading(bool value) const;
  // The error state of this screen: not loading, the error; the initial screen's flags
  // cleared; a code screen offers "resend" at once (a countdown that gives 0 and ends).
  LoginState copyWithError(core::ErrorType error) const;

  QJsonObject toJson() const;
  // An initial state with the stored e-mail; the empty initial state when there is none.
  static LoginState fromJson(const QJsonObject& json);
};

// "initial", "enterLoginCode", ...: what the screens switch on.
QString loginStepName(LoginStep step);

}  // namespace kestrix::mobile
