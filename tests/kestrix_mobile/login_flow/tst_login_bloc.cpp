/*
 * Drives LoginBloc through scripted events over a ScriptedAccountUseCase. For each case it checks,
 * as text, every state the bloc emits and every use-case call it makes. The data-driven case
 * records describe() on each stateChanged and compares the list with QTRY_COMPARE, since the work
 * the events start runs as coroutines that may finish on later event-loop turns. The call log is
 * then compared exactly. Two further cases check the switch from sign-up to sign-in and the
 * address kept under "LoginBloc" in an InMemorySnapshotStore between flows.
 */
#include <QTest>
#include <functional>

#include "kestrix_core/account/helpers/errors/account_exception.h"
#include "kestrix_mobile/login_flow/bloc/login_bloc.h"
#include "kestrix_mobile/login_flow/scripted_account_use_case.h"
#include "platform/state/in_memory_snapshot_store.h"
#include "platform/storage/await_task.h"
#include "runner/test_registry.h"

namespace tst_login_bloc {

using namespace kestrix;
using namespace kestrix::mobile;
using core::ErrorType;

namespace {

// Every test method gives kKnown an account and never gives one to kNew, so account checks on kNew
// answer false.
const QString kKnown = QStringLiteral("known@example.com");
const QString kNew = QStringLiteral("new@example.com");

using Script = std::function<void(LoginBloc&, ScriptedAccountUseCase&)>;

// One line per emitted state: step, "loading" while loading, the error, and the flags.
QString describe(const LoginState& state) {
  // The step name always comes first, and each set flag adds one word in this fixed order. A bare
  // step name in the expected lists therefore means no flag, error or countdown. For example, a
  // code request from the first page prints "initial loading code".
  QStringList parts{loginStepName(state.step)};
  if (state.isLoading) parts << QStringLiteral("loading");
  if (state.isCodeLoading) parts << QStringLiteral("code");
  if (state.isPasswordLoading) parts << QStringLiteral("password");
  if (state.primaryError) parts << core::errorTypeName(*state.primaryError);
  // A countdown with a value prints it, one without a value prints resend=none, and no countdown
  // prints nothing. The value is read when the state is emitted, so later ticks of the same
  // countdown never change an earlier line.
  if (state.resendCodeStream && state.resendCodeStream->value()) {
    parts << QStringLiteral("resend=%1").arg(*state.resendCodeStream->value());
  } else if (state.resendCodeStream) {
    parts << QStringLiteral("resend=none");
  }
  return parts.join(QLatin1Char(' '));
}

// Wraps an AccountException of the given type as the stored failure. The bloc then receives the
// same exception type that failureOf expects from AccountUseCase in the use-case tests.
std::exception_ptr accountError(ErrorType type) { return std::make_exception_ptr(core::AccountException(type)); }

}  // namespace

// The sign-in flow's state machine over a scripted use case.
class TestLoginBloc : public QObject {
  Q_OBJECT

 private slots:
  // Each case: the mode, the script (events and use-case answers), the states emitted in
  // order, and the use-case calls made.
  void transitions_data() {
    // signUp picks the bloc's starting mode. script runs at once after the bloc is built. states
    // and calls are the whole expected sequences, compared in order.
    QTest::addColumn<bool>("signUp");
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QStringList>("calls");

    // kKnown has an account, so the check passes and a code goes out. The code page then carries
    // the scripted 120 countdown.
    QTest::newRow("sign-in by code")
        << false << Script([](LoginBloc& b, auto&) { b.navigateToEnterCode(kKnown); })
        << QStringList{"initial loading code", "enterLoginCode resend=120"}
        << QStringList{"isAccountExist", "sendLoginCode"};
    // In sign-in mode an unknown address stops at the account check. The bloc returns to the first
    // page with emailNotFound, and sendLoginCode never appears in the log.
    QTest::newRow("sign-in to an address without account sends no code")
        << false << Script([](LoginBloc& b, auto&) { b.navigateToEnterCode(kNew); })
        << QStringList{"initial loading code", "initial emailNotFound"} << QStringList{"isAccountExist"};
    // In sign-up mode an address without an account is the wanted case. The same two calls as a
    // sign-in run, and the code page opens.
    QTest::newRow("sign-up by code")
        << true << Script([](LoginBloc& b, auto&) { b.navigateToEnterCode(kNew); })
        << QStringList{"initial loading code", "enterLoginCode resend=120"}
        << QStringList{"isAccountExist", "sendLoginCode"};
    // Toggling after the error emits a third, bare "initial" state: the error is cleared and no
    // call is made.
    QTest::newRow("the sign-up link leaves the sign-in error behind")
        << false << Script([](LoginBloc& b, auto&) {
             b.navigateToEnterCode(kNew);
             b.toggleLoginSignUp();
           })
        << QStringList{"initial loading code", "initial emailNotFound", "initial"} << QStringList{"isAccountExist"};
    // Here the account check passes in sign-up mode, and the failure comes from sendLoginCode.
    // Toggling still clears it.
    QTest::newRow("the log-in link leaves the sign-up error behind")
        << true << Script([](LoginBloc& b, ScriptedAccountUseCase& u) {
             u.failingOperation = "sendLoginCode";
             u.failure = accountError(ErrorType::somethingWentWrong);
             b.navigateToEnterCode(kNew);
             b.toggleLoginSignUp();
           })
        << QStringList{"initial loading code", "initial somethingWentWrong", "initial"}
        << QStringList{"isAccountExist", "sendLoginCode"};
    // No "loading" or "code" word appears in the error state, which shows that the bloc cleared
    // both flags when the check threw.
    QTest::newRow("no connection clears the loading flags")
        << false << Script([](LoginBloc& b, ScriptedAccountUseCase& u) {
             u.failingOperation = "isAccountExist";
             u.failure = accountError(ErrorType::noInternet);
             b.navigateToEnterCode(kKnown);
           })
        << QStringList{"initial loading code", "initial noInternet"} << QStringList{"isAccountExist"};
    // The failure is a runtime_error rather than an AccountException, and the bloc reports it as
    // somethingWentWrong.
    QTest::newRow("a failure of another kind is somethingWentWrong")
        << false << Script([](LoginBloc& b, ScriptedAccountUseCase& u) {
             u.failingOperation = "sendLoginCode";
             u.failure = std::make_exception_ptr(std::runtime_error("decoding"));
             b.navigateToEnterCode(kKnown);
           })
        << QStringList{"initial loading code", "initial somethingWentWrong"}
        << QStringList{"isAccountExist", "sendLoginCode"};
    // The failure is scripted only after the code page is reached, so the first send still
    // succeeds. After the refused code the countdown reads 0, so a resend is offered without
    // waiting out the 120.
    QTest::newRow("a wrong code offers resend at once")
        << false << Script([](LoginBloc& b, ScriptedAccountUseCase& u) {
             b.navigateToEnterCode(kKnown);
             u.failingOperation = "validateLoginCode";
             u.failure = accountError(ErrorType::loginCodeNotValid);
             b.validateLoginCode("1234");
           })
        << QStringList{"initial loading code", "enterLoginCode resend=120", "enterLoginCode loading resend=120",
                       "enterLoginCode loginCodeNotValid resend=0"}
        << QStringList{"isAccountExist", "sendLoginCode", "validateLoginCode"};
    // The scripted validateLoginCode answers with an empty LoginResponse. The state after loading
    // is success, with no separate loading-off state in between.
    QTest::newRow("a right code ends the flow")
        << false << Script([](LoginBloc& b, auto&) {
             b.navigateToEnterCode(kKnown);
             b.validateLoginCode("1234");
           })
        << QStringList{"initial loading code", "enterLoginCode resend=120", "enterLoginCode loading resend=120",
                       "success"}
        << QStringList{"isAccountExist", "sendLoginCode", "validateLoginCode"};
    // A fresh bloc starts on the first page, and every event here belongs to a later page. None of
    // them emits a state or reaches the use case.
    QTest::newRow("events off their page are ignored")
        << false << Script([](LoginBloc& b, auto&) {
             b.validateLoginCode("1234");
             b.validateResetPasswordCode("1234");
             b.loginWithPassword(kKnown, "Secret123");
             b.resetPassword("Secret123", "1234");
             b.resendLoginCode();
             b.resendResetPasswordCode();
           })
        << QStringList{} << QStringList{};
    // isAccountWithPassword is asked only after isAccountExist passes. With a password on record,
    // the password page opens, and login is the last call.
    QTest::newRow("password road of an account with a password")
        << false << Script([](LoginBloc& b, ScriptedAccountUseCase& u) {
             u.withPassword.insert(kKnown);
             b.navigateToLoginPassword(kKnown);
             b.loginWithPassword(kKnown, "Secret123");
           })
        << QStringList{"initial loading password", "loginWithPassword", "loginWithPassword loading", "success"}
        << QStringList{"isAccountExist", "isAccountWithPassword", "login"};
    // The refused login returns to the password page, which keeps its step and shows the error.
    QTest::newRow("a refused password stays on the page")
        << false << Script([](LoginBloc& b, ScriptedAccountUseCase& u) {
             u.withPassword.insert(kKnown);
             u.failingOperation = "login";
             u.failure = accountError(ErrorType::invalidEmailOrPassword);
             b.navigateToLoginPassword(kKnown);
             b.loginWithPassword(kKnown, "Secret123");
           })
        << QStringList{"initial loading password", "loginWithPassword", "loginWithPassword loading",
                       "loginWithPassword invalidEmailOrPassword"}
        << QStringList{"isAccountExist", "isAccountWithPassword", "login"};
    // kKnown has no password in this row, so the password road turns into a reset. The bloc checks
    // the account again and sends a reset code. The countdown is first the empty stream
    // (resend=none), because nothing has been logged yet, and 120 after the send.
    QTest::newRow("an account without a password sets one through a reset code")
        << false << Script([](LoginBloc& b, auto&) {
             b.navigateToLoginPassword(kKnown);
             b.validateResetPasswordCode("1234");
             b.resetPassword("Secret123", "1234");
           })
        << QStringList{"initial loading password", "enterForgotPasswordCode resend=none",
                       "enterForgotPasswordCode resend=120", "enterForgotPasswordCode loading resend=120",
                       "newPassword", "newPassword loading", "success"}
        << QStringList{"isAccountExist", "isAccountWithPassword", "isAccountExist", "sendResetPasswordCode",
                       "validateResetPasswordCode", "resetPassword"};
    // The password road for an unknown address stops at the first check, as the code road does.
    QTest::newRow("password road of an address without account")
        << false << Script([](LoginBloc& b, auto&) { b.navigateToLoginPassword(kNew); })
        << QStringList{"initial loading password", "initial emailNotFound"} << QStringList{"isAccountExist"};
    // navigateToForgotPassword makes no call. navigateToForgotPasswordCode checks the account
    // again, then sends the reset code.
    QTest::newRow("forgotten password")
        << false << Script([](LoginBloc& b, ScriptedAccountUseCase& u) {
             u.withPassword.insert(kKnown);
             b.navigateToLoginPassword(kKnown);
             b.navigateToForgotPassword(kKnown);
             b.navigateToForgotPasswordCode(kKnown);
           })
        << QStringList{"initial loading password", "loginWithPassword", "forgotPassword",
                       "enterForgotPasswordCode resend=none", "enterForgotPasswordCode resend=120"}
        << QStringList{"isAccountExist", "isAccountWithPassword", "isAccountExist", "sendResetPasswordCode"};
    // Starts straight on the reset-code page with no earlier check. After the resend, the code
    // error appears again next to the fresh 120 countdown.
    QTest::newRow("a reset-code error comes back after a resend")
        << false << Script([](LoginBloc& b, ScriptedAccountUseCase& u) {
             b.navigateToForgotPasswordCode(kKnown);
             u.failingOperation = "validateResetPasswordCode";
             u.failure = accountError(ErrorType::loginCodeNotValid);
             b.validateResetPasswordCode("1234");
             b.resendResetPasswordCode();
           })
        << QStringList{"enterForgotPasswordCode resend=none", "enterForgotPasswordCode resend=120",
                       "enterForgotPasswordCode loading resend=120",
                       "enterForgotPasswordCode loginCodeNotValid resend=0",
                       "enterForgotPasswordCode loading resend=0",
                       "enterForgotPasswordCode loginCodeNotValid resend=120"}
        << QStringList{"isAccountExist", "sendResetPasswordCode", "validateResetPasswordCode",
                       "sendResetPasswordCode"};
    // Unlike the reset row above, the sign-in code error is gone from the state once the resend
    // finishes.
    QTest::newRow("a sign-in code error does not come back after a resend")
        << false << Script([](LoginBloc& b, ScriptedAccountUseCase& u) {
             b.navigateToEnterCode(kKnown);
             u.failingOperation = "validateLoginCode";
             u.failure = accountError(ErrorType::loginCodeNotValid);
             b.validateLoginCode("1234");
             b.resendLoginCode();
           })
        << QStringList{"initial loading code", "enterLoginCode resend=120", "enterLoginCode loading resend=120",
                       "enterLoginCode loginCodeNotValid resend=0", "enterLoginCode loading resend=0",
                       "enterLoginCode resend=120"}
        << QStringList{"isAccountExist", "sendLoginCode", "validateLoginCode", "sendLoginCode"};
  }
  void transitions() {
    QFETCH(bool, signUp);
    QFETCH(Script, script);
    QFETCH(QStringList, states);
    QFETCH(QStringList, calls);
    platform::InMemorySnapshotStore store;
    // Each row gets a fresh use case and store, so the call log and the snapshot start empty.
    ScriptedAccountUseCase useCase;
    useCase.accounts.insert(kKnown);
    LoginBloc bloc(useCase, signUp, &store);
    QStringList seen;
    // Connected before the script runs, so the first state emitted is captured too. seen and bloc
    // are taken by reference and outlive every check.
    connect(&bloc, &LoginBloc::stateChanged, this, [&] { seen << describe(bloc.state()); });
    script(bloc, useCase);
    // Spins the event loop until the lists match or the timeout passes, so the coroutines the
    // events started can finish. The call log is compared only after the states are complete.
    QTRY_COMPARE(seen, states);
    QCOMPARE(useCase.calls, calls);
  }

  // A sign-up that meets an existing account turns into a sign-in; back on the first page it
  // is a sign-up again. The toggle flips the mode and forgets the switch.
  void signUpMeetingAnAccount() {
    platform::InMemorySnapshotStore store;
    ScriptedAccountUseCase useCase;
    useCase.accounts.insert(kKnown);
    // Starts in sign-up mode with an address that already has an account.
    LoginBloc bloc(useCase, true, &store);
    bloc.navigateToEnterCode(kKnown);
    QTRY_COMPARE(bloc.stepName(), QStringLiteral("enterLoginCode"));
    // Meeting the account, the bloc turned itself into a sign-in and records that it did so.
    QVERIFY(!bloc.isSignUp() && bloc.switchedFromSignUp());
    bloc.navigateToInitial(kKnown);
    // Returning to the first page restores sign-up mode and keeps the address.
    QTRY_VERIFY(bloc.isSignUp());
    QCOMPARE(bloc.email(), kKnown);

    bloc.navigateToEnterCode(kKnown);
    QTRY_COMPARE(bloc.stepName(), QStringLiteral("enterLoginCode"));
    // Here the toggle leaves the code page for the first page in sign-up mode, and clears
    // switchedFromSignUp.
    bloc.toggleLoginSignUp();
    QTRY_COMPARE(bloc.stepName(), QStringLiteral("initial"));
    QVERIFY(bloc.isSignUp() && !bloc.switchedFromSignUp());
  }

  // The snapshot is exactly {"email": ...}; the next flow starts with the last address, and
  // a snapshot without one starts empty.
  void theLastAddressIsRemembered() {
    platform::InMemorySnapshotStore store;
    ScriptedAccountUseCase useCase;
    useCase.accounts.insert(kKnown);
    {
      LoginBloc bloc(useCase, false, &store);
      // The store starts empty, so the first bloc has no address.
      QCOMPARE(bloc.email(), QString());
      bloc.navigateToEnterCode(kKnown);
      bloc.validateLoginCode("1234");
      QTRY_COMPARE(bloc.stepName(), QStringLiteral("success"));
    }
    // The snapshot holds the address alone, as this exact JSON text.
    QCOMPARE(store.read("LoginBloc"), std::optional(QStringLiteral(R"({"email":"known@example.com"})")));
    LoginBloc next(useCase, false, &store);
    // A new bloc over the same store starts on the first page, with the remembered address already
    // filled in.
    QCOMPARE(next.stepName(), QStringLiteral("initial"));
    QCOMPARE(next.email(), kKnown);

    // A snapshot with no "email" key gives the next bloc no address.
    kestrix::platform::test::awaitTask(store.write("LoginBloc", "{}"));
    LoginBloc empty(useCase, false, &store);
    QCOMPARE(empty.email(), QString());
  }
};

KESTRIX_CORE_TEST(TestLoginBloc)

}  // namespace tst_login_bloc

#include "tst_login_bloc.moc"
