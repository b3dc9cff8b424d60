/*
 * Builds the sign-in flow's states. The named constructors start each screen from a default state
 * through screen(), so fields that belong to other screens keep their defaults. loading() and
 * copyWithError() instead derive a variant by copying the current state. The JSON snapshot keeps
 * only the e-mail, and loginStepName turns a step into the string the screens compare.
 */
#include "kestrix_mobile/login_flow/bloc/login_state.h"

namespace kestrix::mobile {

LoginState LoginState::initial(QString email, bool isLoading, std::optional<core::ErrorType> error,
                               bool isPasswordLoading, bool isCodeLoading) {
  LoginState state;
  state.email = std::move(email);
  state.isLoading = isLoading;
  state.primaryError = error;
  state.isPasswordLoading = isPasswordLoading;
  state.isCodeLoading = isCodeLoading;
  return state;
}

// The countdown is held by shared pointer and the defaulted equality compares pointers, so each
// new countdown object makes a distinct state.
LoginState LoginState::codeEntry(LoginStep step, QString email, std::shared_ptr<ResendCountdown> countdown) {
  LoginState state = screen(step, std::move(email));
  state.resendCodeStream = std::move(countdown);
  return state;
}

LoginState LoginState::screen(LoginStep step, QString email) {
  LoginState state;
  state.step = step;
  state.email = std::move(email);
  return state;
}

LoginState LoginState::newPassword(QString email, QString code) {
  LoginState state = screen(LoginStep::newPassword, std::move(email));
  state.code = std::move(code);
  return state;
}

LoginState LoginState::success(QString email) {
  LoginState state = screen(LoginStep::success, std::move(email));
  state.response = LoginResponse{};
  return state;
}

LoginState LoginState::loading(bool value) const {
  LoginState next = *this;
  next.isLoading = value;
  next.primaryError.reset();
  return next;
}

LoginState LoginState::copyWithError(core::ErrorType error) const {
  LoginState next = *this;
  next.isLoading = false;
  next.primaryError = error;
  next.isPasswordLoading = false;
  next.isCodeLoading = false;
  // A countdown that gives 0 and ends replaces the ticking one, so a code screen offers resend
  // right after a failure. The old countdown stops ticking when its last owner releases it,
  // because its destructor cancels the timer.
  if (isCodeStep()) next.resendCodeStream = ResendCountdown::single(0);
  return next;
}

QJsonObject LoginState::toJson() const { return {{"email", email}}; }

LoginState LoginState::fromJson(const QJsonObject& json) {
  const QJsonValue email = json.value(QStringLiteral("email"));
  // A missing or non-string email, e.g. {"email": 5}, restores the empty initial state.
  return initial(email.isString() ? email.toString() : QString());
}

QString loginStepName(LoginStep step) {
  switch (step) {
    case LoginStep::initial: return QStringLiteral("initial");
    case LoginStep::enterLoginCode: return QStringLiteral("enterLoginCode");
    case LoginStep::enterForgotPasswordCode: return QStringLiteral("enterForgotPasswordCode");
    case LoginStep::loginWithPassword: return QStringLiteral("loginWithPassword");
    case LoginStep::forgotPassword: return QStringLiteral("forgotPassword");
    case LoginStep::newPassword: return QStringLiteral("newPassword");
    case LoginStep::success: return QStringLiteral("success");
  }
  // Reached only for a value outside the enum, and gives an empty string.
  return {};
}

}  // namespace kestrix::mobile
