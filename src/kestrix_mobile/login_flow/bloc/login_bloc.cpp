/*
 * Runs each sign-in flow event as its own coroutine: onEvent picks the handler for the event's
 * type, and the handler puts a loading or target screen, awaits the use case, then puts the
 * result. Handlers for code entry, password and reset check the current step and drop events from
 * other screens. Failures are caught whole, then turned into an error state through fail after the
 * try, only if the bloc still exists. isSignUp_ and switchedFromSignUp_ live outside the state, so
 * a sign-up turned into a sign-in can be undone on return to the first screen.
 */
#include "kestrix_mobile/login_flow/bloc/login_bloc.h"

#include <QPointer>

#include "kestrix_core/account/helpers/errors/account_exception.h"
#include "kestrix_mobile/login_flow/models/account_use_case.h"

namespace kestrix::mobile {

using core::ErrorType;

LoginBloc::LoginBloc(AccountUseCase& useCase, bool isSignUp, platform::SnapshotStore* store, QObject* parent)
    : Base(QString::fromLatin1(kStorageName), LoginState{}, store, parent), useCase_(useCase), isSignUp_(isSignUp) {
  // States compare by identity: every new state is a change.
  setEmitsEqualStates(true);
}

QString LoginBloc::primaryErrorName() const {
  return state().primaryError ? core::errorTypeName(*state().primaryError) : QString();
}

QCoro::Task<> LoginBloc::onEvent(LoginEvent event) {
  // std::visit calls the handle overload matching the event's alternative and awaits the task it
  // returns.
  co_await std::visit([this](auto&& value) { return handle(std::move(value)); }, std::move(event));
}

void LoginBloc::put(LoginState next) {
  if (!isClosed()) emitState(std::move(next));
}

void LoginBloc::fail(const LoginState& base, std::exception_ptr failure) {
  ErrorType type = ErrorType::somethingWentWrong;
  try {
    // Rethrowing the stored exception lets the catch clauses sort it; anything other than an
    // AccountException stays somethingWentWrong.
    std::rethrow_exception(failure);
  } catch (const core::AccountException& exception) {
    type = exception.type();
  } catch (...) {
  }
  put(base.copyWithError(type));
}

void LoginBloc::setSignUp(bool value) {
  if (isSignUp_ == value) return;
  isSignUp_ = value;
  emit isSignUpChanged();
}

void LoginBloc::turnToSignInIfKnown(bool accountExists) {
  if (!isSignUp_ || !accountExists) return;
  setSignUp(false);
  // Remembered so that a return to the first screen restores sign-up (NavigateToInitialEvent).
  switchedFromSignUp_ = true;
}

QCoro::Task<> LoginBloc::handle(NavigateToEnterCodeEvent event) {
  // Stays on the first screen with loading flags set while the account is looked up.
  put(LoginState::initial(event.email, true, std::nullopt, false, true));
  const QPointer<LoginBloc> self(this);
  std::exception_ptr failure;
  try {
    const bool exists = co_await useCase_.isAccountExist(event.email);
    // Each await is followed by this check: if the bloc was destroyed meanwhile, the handler stops
    // without touching it.
    if (!self) co_return;
    turnToSignInIfKnown(exists);
    // Sign-up with a new address, or any known address, gets a code; e.g. sign-up with a known
    // address turns into sign-in above and still sends, while sign-in with an unknown address
    // shows emailNotFound.
    if (isSignUp_ || exists) {
      // Inside the resend window no e-mail goes out; the page shows what is left of it.
      co_await useCase_.sendLoginCode(event.email);
      if (!self) co_return;
      put(LoginState::codeEntry(LoginStep::enterLoginCode, event.email,
                                useCase_.getResendLoginCodeStream(event.email)));
    } else {
      put(LoginState::initial(event.email, false, ErrorType::emailNotFound));
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // The error is built on whatever state is current when the failure arrives.
  if (failure && self) fail(state(), failure);
}

QCoro::Task<> LoginBloc::handle(NavigateToLoginPasswordEvent event) {
  put(LoginState::initial(event.email, true, std::nullopt, true, false));
  const QPointer<LoginBloc> self(this);
  std::exception_ptr failure;
  try {
    const bool exists = co_await useCase_.isAccountExist(event.email);
    if (!self) co_return;
    turnToSignInIfKnown(exists);
    // After turnToSignInIfKnown, sign-up here means the address is new, so the password screen
    // creates the account.
    if (isSignUp_) {
      put(LoginState::screen(LoginStep::loginWithPassword, event.email));
    } else if (exists) {
      const bool withPassword = co_await useCase_.isAccountWithPassword(event.email);
      if (!self) co_return;
      // An account without a password sets its first one through a reset code.
      if (withPassword) {
        put(LoginState::screen(LoginStep::loginWithPassword, event.email));
      } else {
        // Dispatched as a new event rather than awaited, so the reset flow runs as its own
        // handler.
        add(NavigateToForgotPasswordCodeEvent{event.email});
      }
    } else {
      // Unlike the code path, the error is added to the current state instead of a fresh initial
      // one.
      put(state().copyWithError(ErrorType::emailNotFound));
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && self) fail(state(), failure);
}

QCoro::Task<> LoginBloc::handle(NavigateToInitialEvent event) {
  // Undoes an automatic switch only; an explicit toggle has already cleared the flag.
  if (switchedFromSignUp_) {
    setSignUp(true);
    switchedFromSignUp_ = false;
  }
  put(LoginState::initial(event.email));
  co_return;
}

QCoro::Task<> LoginBloc::handle(NavigateToForgotPasswordEvent event) {
  put(LoginState::screen(LoginStep::forgotPassword, event.email));
  co_return;
}

QCoro::Task<> LoginBloc::handle(NavigateToForgotPasswordCodeEvent event) {
  const QPointer<LoginBloc> self(this);
  std::exception_ptr failure;
  try {
    // The code screen shows before the lookup, and is put again after the send to refresh the
    // resend countdown.
    put(LoginState::codeEntry(LoginStep::enterForgotPasswordCode, event.email,
                              useCase_.getResendForgotPasswordCodeStream(event.email)));
    if (co_await useCase_.isAccountExist(event.email)) {
      if (!self) co_return;
      co_await useCase_.sendResetPasswordCode(event.email);
      if (!self) co_return;
      put(LoginState::codeEntry(LoginStep::enterForgotPasswordCode, event.email,
                                useCase_.getResendForgotPasswordCodeStream(event.email)));
    } else {
      if (!self) co_return;
      put(state().copyWithError(ErrorType::emailNotFound));
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && self) fail(state(), failure);
}

QCoro::Task<> LoginBloc::handle(LoginWithPasswordEvent event) {
  if (state().step != LoginStep::loginWithPassword) co_return;
  LoginState loading = state().loading(true);
  // The e-mail typed on the password screen replaces the one stored in the state.
  loading.email = event.email;
  put(loading);
  const QPointer<LoginBloc> self(this);
  std::exception_ptr failure;
  try {
    // The same event creates the account in sign-up mode and signs in otherwise.
    if (isSignUp_) {
      co_await useCase_.signUp(event.email, event.password);
    } else {
      co_await useCase_.login(event.email, event.password);
    }
    if (!self) co_return;
    put(LoginState::success(event.email));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && self) fail(state(), failure);
}

QCoro::Task<> LoginBloc::handle(ValidateLoginCodeEvent event) {
  if (state().step != LoginStep::enterLoginCode) co_return;
  const LoginState loading = state().loading(true);
  put(loading);
  const QPointer<LoginBloc> self(this);
  std::exception_ptr failure;
  try {
    // The e-mail comes from the loading snapshot, so a later state change cannot alter which
    // address is checked.
    co_await useCase_.validateLoginCode(event.code, loading.email);
    if (!self) co_return;
    put(LoginState::success(loading.email));
  } catch (...) {
    failure = std::current_exception();
  }
  // Built on the loading snapshot, not on the state current at failure.
  if (failure && self) fail(loading, failure);
}

QCoro::Task<> LoginBloc::handle(ValidateResetPasswordCodeEvent event) {
  if (state().step != LoginStep::enterForgotPasswordCode) co_return;
  const LoginState loading = state().loading(true);
  put(loading);
  const QPointer<LoginBloc> self(this);
  std::exception_ptr failure;
  try {
    co_await useCase_.validateResetPasswordCode(event.code, loading.email);
    if (!self) co_return;
    // The accepted code is kept in the state, where the screen reads it through the code property.
    put(LoginState::newPassword(loading.email, event.code));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && self) fail(loading, failure);
}

QCoro::Task<> LoginBloc::handle(ResetPasswordEvent event) {
  if (state().step != LoginStep::newPassword) co_return;
  // Read before the loading put, so the address is the one of the new-password screen.
  const QString email = state().email;
  put(state().loading(true));
  const QPointer<LoginBloc> self(this);
  std::exception_ptr failure;
  try {
    co_await useCase_.resetPassword(event.code, email, event.password);
    if (!self) co_return;
    put(LoginState::success(email));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && self) fail(state(), failure);
}

QCoro::Task<> LoginBloc::handle(ResendLoginCodeEvent) {
  if (state().step != LoginStep::enterLoginCode) co_return;
  const QPointer<LoginBloc> self(this);
  std::exception_ptr failure;
  try {
    put(state().loading(true));
    const QString email = state().email;
    co_await useCase_.sendLoginCode(email);
    if (!self) co_return;
    // Derived from the state after the send: an earlier error does not come back.
    LoginState next = state();
    next.isLoading = false;
    next.resendCodeStream = useCase_.getResendLoginCodeStream(email);
    put(next);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && self) fail(state(), failure);
}

QCoro::Task<> LoginBloc::handle(ResendResetPasswordCodeEvent) {
  if (state().step != LoginStep::enterForgotPasswordCode) co_return;
  const LoginState earlier = state();
  const QPointer<LoginBloc> self(this);
  std::exception_ptr failure;
  try {
    put(earlier.loading(true));
    co_await useCase_.sendResetPasswordCode(earlier.email);
    if (!self) co_return;
    // Derived from the state before the resend: an error shown then shows again.
    LoginState next = earlier;
    next.isLoading = false;
    next.resendCodeStream = useCase_.getResendForgotPasswordCodeStream(earlier.email);
    put(next);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure && self) fail(state(), failure);
}

QCoro::Task<> LoginBloc::handle(ToggleLoginSignUpEvent) {
  setSignUp(!isSignUp_);
  // An explicit toggle forgets any automatic switch, so a return to the first screen keeps the
  // chosen mode; the e-mail is kept.
  switchedFromSignUp_ = false;
  put(LoginState::initial(state().email));
  co_return;
}

}  // namespace kestrix::mobile
