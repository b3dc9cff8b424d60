#include <QTest>

#include "kestrix_core/account/account_fixture.h"
#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/account/helpers/errors/account_exception.h"
#include "kestrix_core/account/helpers/lambdas_api_helper/api_helper.h"
#include "kestrix_core/account/helpers/password_hash_calculator.h"
#include "kestrix_mobile/login_flow/models/account_use_case.h"
#include "analytics/support/held_http_client.h"
#include "platform/async/fake_clock.h"
#include "runner/test_registry.h"

namespace tst_account_use_case {

using namespace kestrix;
using namespace kestrix::mobile;
using namespace std::chrono_literals;
using core::ErrorType;
using fakes::FakeAccountBackend;
using test::awaitTask;
using test::thrownBy;

namespace {

std::optional<ErrorType> failureOf(QCoro::Task<LoginResponse> task) {
  if (auto error = thrownBy<core::AccountException>(std::move(task))) return error->type();
  return std::nullopt;
}

// Every value a countdown gives, while the clock moves on in ticks until it ends.
QList<int> runDown(platform::FakeClock& clock, ResendCountdown& countdown, std::chrono::milliseconds limit = 310s) {
  QList<int> values;
  QObject::connect(&countdown, &ResendCountdown::changed, &countdown, [&values, &countdown] {
    if (!countdown.done() && countdown.value()) values.append(*countdown.value());
  });
  for (auto moved = 0ms; moved < limit && !countdown.done(); moved += AccountUseCase::kTickDuration) {
    clock.advance(AccountUseCase::kTickDuration);
  }
  return values;
}

}  // namespace

// The sign-in use cases against the local account backend, on a fake clock.
class TestAccountUseCase : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture_ = std::make_unique<test::AccountFixture>();
    repository_ = awaitTask(core::AccountRepository::create(std::make_shared<core::ApiHelper>(), *fixture_->store,
                                                            fixture_->secureStore));
    useCase_ = std::make_unique<AccountUseCase>(*repository_, clock_);
  }
  void cleanup() {
    useCase_.reset();
    repository_.reset();
    fixture_.reset();
  }

  // One code e-mail per address per 300 s from the answer: a second send is refused, the
  // countdown falls from 300 to 0 in 600 ms ticks and ends; then a code may go out again.
  // The two roads and two spellings of an address each have a window of their own.
  void codesGoOutOncePerWindow() {
    const QString email = QStringLiteral("ana@example.com");
    backend().addUser(email);
    QVERIFY(awaitTask(useCase_->sendLoginCode(email)));
    const QString first = backend().pendingCode(email, FakeAccountBackend::CodePurpose::signIn).value_or(QString());
    QVERIFY(!awaitTask(useCase_->sendLoginCode(email)));
    QCOMPARE(backend().pendingCode(email, FakeAccountBackend::CodePurpose::signIn), first);

    QVERIFY(awaitTask(useCase_->sendResetPasswordCode(email)));
    QVERIFY(awaitTask(useCase_->sendLoginCode(QStringLiteral("Ana@example.com"))));
    QVERIFY(awaitTask(useCase_->sendLoginCode(email + QLatin1Char(' '))));

    auto countdown = useCase_->getResendLoginCodeStream(email);
    QVERIFY(!countdown->value());
    const QList<int> values = runDown(clock_, *countdown);
    QCOMPARE(values.first(), 300);
    QCOMPARE(values.last(), 0);
    QVERIFY(std::is_sorted(values.rbegin(), values.rend()));
    QVERIFY(countdown->done());

    QVERIFY(awaitTask(useCase_->sendLoginCode(email)));
    QVERIFY(!useCase_->getResendForgotPasswordCodeStream(QStringLiteral("nobody@example.com"))->value());
  }

  // A send that fails leaves no window (the countdown is empty); a backend that does not
  // answer within 20 s is no connection, whatever it answers later.
  void failedSendsLeaveNoWindow() {
    const QString email = QStringLiteral("late@example.com");
    auto held = std::make_shared<analytics::test::HeldHttpClient>();
    held->response = platform::HttpResponse{200, QStringLiteral("OK"), {}, QByteArray()};
    fixture_->installClient(core::AuthApiClient::kRefreshTimeout, true, held);
    AccountUseCase useCase(*repository_, clock_);
    auto send = useCase.sendLoginCode(email);
    QCOMPARE(held->requestCount, 1);
    clock_.advance(19s);
    QVERIFY(!awaitTask(useCase.sendLoginCode(email)));  // in flight: refused at once
    clock_.advance(1s);
    QCOMPARE(thrownBy<core::AccountException>(std::move(send))->type(), ErrorType::noInternet);
    held->release();  // the late answer changes nothing
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const auto countdown = useCase.getResendLoginCodeStream(email);
    QVERIFY(countdown->done() && !countdown->value());
    QCOMPARE(held->requestCount, 1);
  }

  // The completing operations hand the tokens over with their road's event; the password
  // operations check the address first and make no password call when it does not fit.
  void completionsReportTheirRoad() {
    const QString withCode = QStringLiteral("code@example.com");
    const QString withPassword = QStringLiteral("pass@example.com");
    const QString withoutPassword = QStringLiteral("first@example.com");
    backend().addUser(withCode);
    backend().addUser(withPassword, core::calculatePasswordHash(QStringLiteral("Secret123"), withPassword));
    backend().addUser(withoutPassword);

    awaitTask(useCase_->sendLoginCode(withCode));
    const QString code = *backend().pendingCode(withCode, FakeAccountBackend::CodePurpose::signIn);
    QCOMPARE(failureOf(useCase_->validateLoginCode(code == "0000" ? "1111" : "0000", withCode)),
             std::optional(ErrorType::loginCodeNotValid));
    awaitTask(useCase_->validateLoginCode(code, withCode));
    QCOMPARE(fixture_->trackedCount("LogWithCodeSuccess"), 1);

    QCOMPARE(failureOf(useCase_->login(withPassword, QStringLiteral("Wrong1234"))),
             std::optional(ErrorType::invalidEmailOrPassword));
    awaitTask(useCase_->login(withPassword, QStringLiteral("Secret123")));
    QCOMPARE(fixture_->trackedCount("LoginSuccess"), 1);

    const int requests = backend().server().requests().size();
    QCOMPARE(failureOf(useCase_->login(QStringLiteral("nobody@example.com"), QStringLiteral("Secret123"))),
             std::optional(ErrorType::emailNotFound));
    QCOMPARE(failureOf(useCase_->signUp(withPassword, QStringLiteral("Secret123"))),
             std::optional(ErrorType::useAnotherEmail));
    QCOMPARE(backend().server().requests().size(), requests + 2);  // the two user checks only

    for (const auto& [email, event] : {std::pair{withoutPassword, "NewPasswordSetSuccess"},
                                       std::pair{withPassword, "NewPasswordResetSuccess"}}) {
      awaitTask(useCase_->sendResetPasswordCode(email));
      const QString reset = *backend().pendingCode(email, FakeAccountBackend::CodePurpose::passwordReset);
      awaitTask(useCase_->validateResetPasswordCode(reset, email));
      awaitTask(useCase_->resetPassword(reset, email, QStringLiteral("Newpass123")));
      QCOMPARE(fixture_->trackedCount(QString::fromLatin1(event)), 1);
    }
  }

 private:
  FakeAccountBackend& backend() { return fixture_->services.accounts(); }

  platform::FakeClock clock_;
  std::unique_ptr<test::AccountFixture> fixture_;
  std::unique_ptr<core::AccountRepository> repository_;
  std::unique_ptr<AccountUseCase> useCase_;
};

KESTRIX_CORE_TEST(TestAccountUseCase)

}  // namespace tst_account_use_case

#include "tst_account_use_case.moc"
