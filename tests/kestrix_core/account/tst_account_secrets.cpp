/*
 * Runs one whole account session against the fake backend and then checks that no captured log
 * line or crash-report field holds a secret. The session covers a sign-up, the saving of its
 * tokens, three failed sign-in calls reported the way the sign-in flow reports them, a code
 * request, and account-info and refresh answers whose bodies echo the token and e-mail back.
 * LogCapture is created before anything else runs, so it sees every line. The fixture's crash sink
 * supplies the events inspected at the end.
 */
#include <QTest>

#include "account_fixture.h"
#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/account/helpers/errors/account_exception.h"
#include "kestrix_core/account/helpers/lambdas_api_helper/api_helper.h"
#include "kestrix_core/account/helpers/password_hash_calculator.h"
#include "kestrix_core/common/capture_exception.h"
#include "kestrix_core/common/log_capture.h"
#include "runner/test_registry.h"

namespace tst_account_secrets {

using namespace kestrix;
using namespace kestrix::core;
using fakes::FakeHttpResponse;
using test::awaitTask;

namespace {

// Long, distinctive values, so a contains() match in a log line can only come from the value
// itself.
const QString kEmail = QStringLiteral("sentinel.person@example.com");
const QString kPassword = QStringLiteral("Sentinel-Password-7781");
const QString kCode = QStringLiteral("SentinelCode5521");

// Reports a failure the way the sign-in flow does, and waits for the report.
void reportLikeTheSignInFlow(std::exception_ptr failure) {
  // Waits for the report to be handed over, so the event count checked later includes it.
  awaitTask(captureExceptionWithEventAsync(failure, QStringLiteral("LoginFailed")));
}

// Runs the task to its end and answers the exception it threw, or a null pointer when it
// succeeded.
template <typename T>
std::exception_ptr failureOf(QCoro::Task<T> task) {
  try {
    awaitTask(std::move(task));
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

}  // namespace

// Tokens, codes, passwords (and their hashes) and e-mail addresses never reach a log line
// or a crash report, on the paths that succeed and on those that fail.
class TestAccountSecrets : public QObject {
  Q_OBJECT

 private slots:
  void secretsStayOutOfLogsAndReports() {
    LogCapture logs;
    test::AccountFixture fixture;
    auto& backend = fixture.services.accounts();
    const auto api = AuthApiClient::instance();
    auto repository = awaitTask(
        AccountRepository::create(std::make_shared<ApiHelper>(), *fixture.store, fixture.secureStore));

    // The tokens are saved so the repository holds them for getAccessToken() and init() below.
    const AuthResponse signedUp = awaitTask(api->signUpPassword(kEmail, kPassword));
    awaitTask(repository->saveAuth(signedUp.accessToken, signedUp.refreshToken, "SignUpSuccess"));
    // Each of these three calls fails (a wrong password, an unsent code, a second sign-up of the
    // same address), giving the three sign-in failures counted below.
    reportLikeTheSignInFlow(failureOf(api->loginPassword(kEmail, kPassword + "x")));
    reportLikeTheSignInFlow(failureOf(api->verifyLoginCode(kEmail, kCode)));
    reportLikeTheSignInFlow(failureOf(api->signUpPassword(kEmail, kPassword)));
    QVERIFY(awaitTask(api->sendCodeToEmail(kEmail)));

    // Server answers that echo what they were sent.
    const QString stored = *repository->getAccessToken();
    // Builds the echoed body from the stored token and the e-mail, so any path that logs a server
    // body would leak both.
    const QByteArray echo = ("token=" + *repository->getAccessToken() + " email=" + kEmail).toUtf8();
    backend.server().setRoute("GET", "/account/users/current",
                              FakeHttpResponse{.status = 200, .body = "{\"_id\":\"" + echo + "\"}"});
    awaitTask(api->getAccountInfo(stored));
    backend.server().setRoute("GET", "/account/vault/refresh-token", FakeHttpResponse{.status = 500, .body = echo});
    // A 500 on refresh still leaves init() answering true, while the 401 below makes it answer
    // false.
    QVERIFY(awaitTask(repository->init()));
    backend.server().setRoute("GET", "/account/vault/refresh-token", FakeHttpResponse{.status = 401, .body = echo});
    QVERIFY(!awaitTask(repository->init()));
    // Polls, because the reports arrive asynchronously.
    QTRY_COMPARE(fixture.crashes->events().size(), 5);  // three sign-in failures, the record, the refusal

    // The hash and the percent-encoded address cover query strings that reach a log in their sent
    // form.
    const QStringList secrets{kEmail,
                              kPassword,
                              calculatePasswordHash(kPassword, kEmail),
                              kCode,
                              signedUp.accessToken,
                              signedUp.refreshToken,
                              QString::fromLatin1(QUrl::toPercentEncoding(kEmail))};
    QStringList texts;
    for (const auto& line : logs.inCategory("account") + logs.inCategory("GetAccountInfo") +
                                logs.inCategory("kestrix.platform.http") + logs.inCategory("SENTRY")) {
      texts.append(line.text);
    }
    // Keeps the check from passing with nothing to check when no line lands in these categories.
    QVERIFY(!texts.isEmpty());
    // Collects every text an event carries: message, error type, tag values, hint keys and values,
    // and breadcrumb values.
    for (const auto& event : fixture.crashes->events()) {
      texts << event.event.message << event.event.errorType << event.event.tags.values()
            << event.event.hint.keys();
      for (const auto& crumb : event.breadcrumbs) texts.append(crumb.value_or(QString()));
      for (const auto& value : event.event.hint) texts.append(value.toString());
    }
    for (const QString& text : texts) {
      // QVERIFY2 prints the offending text on failure.
      for (const QString& secret : secrets) QVERIFY2(!text.contains(secret), qPrintable(text));
    }
  }
};

KESTRIX_CORE_TEST(TestAccountSecrets)

}  // namespace tst_account_secrets

#include "tst_account_secrets.moc"
