#pragma once

#include <QObject>
#include <QString>
#include <exception>

#include "kestrix_mobile/login_flow/bloc/login_event.h"
#include "kestrix_mobile/login_flow/bloc/login_state.h"
#include "platform/state/hydrated.h"

namespace kestrix::mobile {

class AccountUseCase;

// The state holder of one sign-in flow: which screen shows, every server step through the
// use case, failures turned into the error the screens show. It remembers the last e-mail
// (snapshot "LoginBloc", {"email": ...}) across flows and restarts. The flow ends in the
// success state, by which time the account repository has the tokens; the first-screen
// choice, following the account status, replaces the flow. Handlers start as events come
// (not queued); the screens block input while a state is loading. Events that do not fit
// the current screen are ignored.
class LoginBloc : public platform::HydratedBloc<LoginEvent, LoginState> {
  Q_OBJECT
  Q_MOC_INCLUDE("kestrix_mobile/login_flow/models/resend_countdown.h")
  Q_PROPERTY(QString step READ stepName NOTIFY stateChanged)
  Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
  Q_PROPERTY(QString email READ email NOTIFY stateChanged)
  // The ErrorType member name, or "" without an error.
  Q_PROPERTY(QString primaryError READ primaryErrorName NOTIFY stateChanged)
  Q_PROPERTY(bool isPasswordLoading READ isPasswordLoading NOTIFY stateChanged)
  Q_PROPERTY(bool isCodeLoading READ isCodeLoading NOTIFY stateChanged)
  Q_PROPERTY(kestrix::mobile::ResendCountdown* resendCountdown READ resendCountdown NOTIFY stateChanged)
  Q_PROPERTY(QString code READ code NOTIFY stateChanged)
  Q_PROPERTY(bool isSignUp READ isSignUp NOTIFY isSignUpChanged)

 public:
  using Base = platform::HydratedBloc<LoginEvent, LoginState>;
  static constexpr auto kStorageName = "LoginBloc";

  // `useCase` must outlive this holder.
  LoginBloc(AccountUseCase& useCase, bool isSignUp, platform::SnapshotStore* store = nullptr,
            QObject* parent = nullptr);

  bool isSignUp() const { return isSignUp_; }
  bool switchedFromSignUp() const { return switchedFromSignUp_; }

  QString stepName() const { return loginStepName(state().step); }
  bool isLoading() const { return state().isLoading; }
  QString email() const { return state().email; }
  QString primaryErrorName() const;
  bool isPasswordLoading() const { return state().isPasswordLoading; }
  bool isCodeLoading() const { return state().isCodeLoading; }
  ResendCountdown* resendCountdown() const { return state().resendCodeStream.get(); }
  QString code() const { return state().code; }

  // The events, for the screens.
  Q_INVOKABLE void navigateToEnterCode(const QString& email) { add(NavigateToEnterCodeEvent{email}); }
  Q_INVOKABLE void navigateToLoginPassword(const QString& email) { add(NavigateToLoginPasswordEvent{email}); }
  Q_INVOKABLE void navigateToInitial(const QString& email) { add(NavigateToInitialEvent{email}); }
  Q_INVOKABLE void navigateToForgotPassword(const QString& email) { add(NavigateToForgotPasswordEvent{email}); }
  Q_INVOKABLE void navigateToForgotPasswordCode(const QString& email) {
    add(NavigateToForgotPasswordCodeEvent{email});
  }
  Q_INVOKABLE void loginWithPassword(const QString& email, const QString& password) {
    add(LoginWithPasswordEvent{email, password});
  }
  Q_INVOKABLE void validateLoginCode(const QString& code) { add(ValidateLoginCodeEvent{code}); }
  Q_INVOKABLE void validateResetPasswordCode(const QString& code) { add(ValidateResetPasswordCodeEvent{code}); }
  Q_INVOKABLE void resetPassword(const QString& password, const QString& code) {
    add(ResetPasswordEvent{password, code});
  }
  Q_INVOKABLE void resendLoginCode() { add(ResendLoginCodeEvent{}); }
  Q_INVOKABLE void resendResetPasswordCode() { add(ResendResetPasswordCodeEvent{}); }
  Q_INVOKABLE void toggleLoginSignUp() { add(ToggleLoginSignUpEvent{}); }

 signals:
  void isSignUpChanged();

 protected:
  QCoro::Task<> onEvent(LoginEvent event) override;

 private:
  QCoro::Task<> handle(NavigateToEnterCodeEvent event);
  QCoro::Task<> handle(NavigateToLoginPasswordEvent event);
  QCoro::Task<> handle(NavigateToInitialEvent event);
  QCoro::Task<> handle(NavigateToForgotPasswordEvent event);
  QCoro::Task<> handle(NavigateToForgotPasswordCodeEvent event);
  QCoro::Task<> handle(LoginWithPasswordEvent event);
  QCoro::Task<> handle(ValidateLoginCodeEvent event);
  QCoro::Task<> handle(ValidateResetPasswordCodeEvent event);
  QCoro::Task<> handle(ResetPasswordEvent event);
  QCoro::Task<> handle(ResendLoginCodeEvent event);
  QCoro::Task<> handle(ResendResetPasswordCodeEvent event);
  QCoro::Task<> handle(ToggleLoginSignUpEvent event);

  // Emits unless the flow was closed meanwhile (a late answer).
  void put(LoginState state);
  // The error state of `base` for `failure`: its ErrorType for an AccountException, else
  // somethingWentWrong.
  void fail(const LoginState& base, std::exception_ptr failure);
  void setSignUp(bool value);
  // A sign-up that meets an existing account turns into a sign-in.
  void turnToSignInIfKnown(bool accountExists);

  AccountUseCase& useCase_;
  bool isSignUp_;
  bool switchedFromSignUp_ = false;
};

}  // namespace kestrix::mobile
