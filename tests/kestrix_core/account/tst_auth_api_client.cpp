/*
 * Exercises AuthApiClient against the fake account backend, with a fresh AccountFixture built by
 * init() and destroyed by cleanup() for every test function. Each test sets a route on the fake
 * server, runs one client operation through awaitTask, and checks the answer or the thrown
 * exception together with the recorded request's path, raw query and headers. The data-driven
 * tests name operations as strings and dispatch on them with if chains. A new row must use one of
 * the names its test function checks, or no call is made.
 */
#include <QTest>

#include "account_fixture.h"
#include "kestrix_core/account/helpers/errors/account_exception.h"
#include "kestrix_core/account/helpers/password_hash_calculator.h"
#include "kestrix_core/common/format_exception.h"
#include "kestrix_core/common/type_exception.h"
#include "kestrix_core/common/web_exception.h"
#include "platform/http/http_transport_exception.h"
#include "platform/http/network_http_client.h"
#include "runner/test_registry.h"

namespace tst_auth_api_client {

using namespace kestrix;
using namespace kestrix::core;
using fakes::FakeHttpResponse;
using test::awaitTask;
using test::thrownBy;
using namespace std::chrono_literals;

namespace {

// The token pair served by the success routes; the tests expect back at-1 and rt-1.
const QByteArray kTokens = R"({"accessToken":"at-1","refreshToken":"rt-1"})";

// Builds a fake answer with an empty body unless one is given.
FakeHttpResponse answer(int status, QByteArray body = {}) {
  return {.status = status, .body = std::move(body)};
}

}  // namespace

class TestAuthApiClient : public QObject {
  Q_OBJECT

  std::unique_ptr<test::AccountFixture> fixture_;

  fakes::FakeHttpServer& server() { return fixture_->services.accounts().server(); }
  // Fetched on every use, so a client re-initialised by a test (initialize, installClient) is the
  // one called.
  std::shared_ptr<AuthApiClient> client() { return AuthApiClient::instance(); }
  // The most recent recorded request, so it is read only after the awaited call has finished.
  fakes::RecordedHttpRequest lastRequest() { return server().requests().last(); }

 private slots:
  void init() { fixture_ = std::make_unique<test::AccountFixture>(); }
  void cleanup() { fixture_.reset(); }

  void passwordHashMatchesTheVector() {
    // A fixed vector for this password, address and the default salt setting.
    QCOMPARE(calculatePasswordHash("Secret123", " User@Example.com "),
             QStringLiteral("f98162381cde98115dd37d00793e5194763b3f64b21e76ea5272b7f51f492c26"));
    // With the salt setting changed, the same inputs must hash differently, showing the salt is
    // taken from AppSettings when the hash is calculated.
    platform::AppSettings::set("account.passwordSalt", "other-salt");
    QVERIFY(calculatePasswordHash("Secret123", " User@Example.com ") !=
            QStringLiteral("f98162381cde98115dd37d00793e5194763b3f64b21e76ea5272b7f51f492c26"));
  }

  void instanceBeforeInitializeFails() {
    // A null client installed: instance() must throw std::logic_error with the text below instead
    // of answering null.
    AuthApiClient::initialize(std::shared_ptr<AuthApiClient>());
    try {
      AuthApiClient::instance();
      QFAIL("no exception");
    } catch (const std::logic_error& error) {
      QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("AuthApiClient has not been initialized."));
    }
  }

  void hostsFollowTheBackendFlag_data() {
    QTest::addColumn<bool>("isNewBackend");
    QTest::addColumn<QString>("accountOrigin");
    QTest::addColumn<QString>("identifyPath");
    // The previous backend's identify path carries an extra /production prefix; the account path
    // is the same on both.
    QTest::newRow("new backend") << true << "https://new.example" << "/identify/fp/identify";
    QTest::newRow("previous backend") << false << "https://old.example" << "/production/identify/fp/identify";
  }
  void hostsFollowTheBackendFlag() {
    QFETCH(bool, isNewBackend);
    QFETCH(QString, accountOrigin);
    QFETCH(QString, identifyPath);
    // The new base URL ends in a slash and the previous one does not; both must still give origin
    // + "/account".
    platform::AppSettings::set("account.newBaseUrl", "https://new.example/");
    platform::AppSettings::set("account.previousBaseUrl", "https://old.example");
    AuthApiClient::initialize({.isNewBackend = isNewBackend});
    QCOMPARE(client()->baseUrl().toString(), accountOrigin + "/account");
    QCOMPARE(client()->identifyUrl().toString(), accountOrigin + identifyPath);
  }

  // Every query value is percent-encoded; the e-mail keeps its capitals and space, the
  // hash uses the trimmed lower-case address, sid and attrSid come last.
  void queriesCarryEncodedValues() {
    // Login sends the password hash, never the plain text. The leading space of the address
    // becomes %20 and the @ becomes %40, and sid and attrSid take the fixture's anon-1 and attr-1.
    server().setRoute("GET", "/account/vault/login-password", answer(200, kTokens));
    awaitTask(client()->loginPassword(" User@Example.com", "pa ss"));
    QCOMPARE(lastRequest().rawQuery,
             "email=%20User%40Example.com&password=" + calculatePasswordHash("pa ss", "user@example.com") +
                 "&sid=anon-1&attrSid=attr-1");
    QCOMPARE(lastRequest().headers.value(u"content-type"), QStringLiteral("application/json"));

    // Without an attribution sid, attrSid is sent as the literal text null.
    fixture_->attributionSid.reset();
    server().setRoute("GET", "/account/vault/verify-code", answer(200, kTokens));
    awaitTask(client()->verifyLoginCode("a@b.co", "1&2+3 4"));
    // "1&2+3 4" becomes 1%262%2B3%204: & and + are encoded so they neither split the query nor
    // turn into spaces, and decoding gives the original back.
    QCOMPARE(lastRequest().rawQuery, QStringLiteral("email=a%40b.co&code=1%262%2B3%204&sid=anon-1&attrSid=null"));
    QCOMPARE(lastRequest().query.queryItemValue("code", QUrl::FullyDecoded), QStringLiteral("1&2+3 4"));
  }

  // Only status 200 counts as success: 201 answers false. The user check needs the body to be
  // exactly "true", so "true\n" answers false. The password check accepts "true\n", so it
  // tolerates the trailing line break.
  void booleanAnswers_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("expected");
    QTest::newRow("send code 200") << "sendCode" << "/account/vault/send-code" << 200 << QByteArray() << true;
    QTest::newRow("send code 201") << "sendCode" << "/account/vault/send-code" << 201 << QByteArray() << false;
    QTest::newRow("send reset code 200") << "sendReset" << "/account/vault/send-reset-password-code" << 200 << QByteArray() << true;
    QTest::newRow("send reset code 500") << "sendReset" << "/account/vault/send-reset-password-code" << 500 << QByteArray() << false;
    QTest::newRow("user exists") << "exists" << "/account/users/exist/a%40b.co" << 200 << QByteArray("true") << true;
    QTest::newRow("user exists with line break") << "exists" << "/account/users/exist/a%40b.co" << 200 << QByteArray("true\n") << false;
    QTest::newRow("user exists 404") << "exists" << "/account/users/exist/a%40b.co" << 404 << QByteArray("true") << false;
    QTest::newRow("password account") << "withPassword" << "/account/vault/can-login-with-password" << 200 << QByteArray("true\n") << true;
    QTest::newRow("no password account") << "withPassword" << "/account/vault/can-login-with-password" << 200 << QByteArray("false") << false;
    QTest::newRow("password check 500") << "withPassword" << "/account/vault/can-login-with-password" << 500 << QByteArray("true") << false;
  }
  void booleanAnswers() {
    QFETCH(QString, operation);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, expected);
    // The route is set from the encoded path, so "%40" in the user-check path matches the request
    // as sent.
    server().setRoute("GET", QUrl(path).path(QUrl::FullyEncoded), answer(status, body));
    // Stays false if no operation name matches.
    bool result = false;
    if (operation == "sendCode") result = awaitTask(client()->sendCodeToEmail("a@b.co"));
    if (operation == "sendReset") result = awaitTask(client()->sendResetPasswordCodeToEmail("a@b.co"));
    if (operation == "exists") result = awaitTask(client()->isUserExist("a@b.co"));
    if (operation == "withPassword") result = awaitTask(client()->isAccountWithPassword("a@b.co"));
    QCOMPARE(result, expected);

    const auto request = lastRequest();
    // Code requests carry the app version header and the sid query. The user check sends the
    // service token and puts the address in the path with no query. The password check sends only
    // the e-mail and no Authorization header.
    if (operation.startsWith("send")) {
      QCOMPARE(request.headers.value(u"X-App-Version"), QStringLiteral("7.1.0"));
      QCOMPARE(request.rawQuery, QStringLiteral("email=a%40b.co&sid=anon-1&attrSid=attr-1"));
    } else if (operation == "exists") {
      QCOMPARE(request.headers.value(u"Authorization"),
               "Bearer " + fixture_->services.accounts().serviceToken());
      QVERIFY(request.rawQuery.isEmpty());
    } else {
      QCOMPARE(request.rawQuery, QStringLiteral("email=a%40b.co"));
      QVERIFY(!request.headers.contains(u"Authorization"));
    }
  }

  // Only some statuses get their own AccountException. A 404 on a code check maps to
  // loginCodeNotValid, and a 401 on login, sign-up or reset maps to invalidEmailOrPassword.
  // emailAlreadyInUse comes only from sign-up's 400 with a JSON error field: the same text as a
  // bare body on login, or any other 400 body on sign-up, stays a WebException. A malformed body
  // gives FormatException, and a missing refreshToken gives TypeException.
  void failureStatusesAreMapped_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");  // "ErrorType.x[;message]", "web <status>", "format", "type"
    QTest::newRow("code 404") << "verify" << "/account/vault/verify-code" << 404 << QByteArray() << "ErrorType.loginCodeNotValid";
    QTest::newRow("code 500") << "verify" << "/account/vault/verify-code" << 500 << QByteArray() << "web 500";
    QTest::newRow("code 200 malformed") << "verify" << "/account/vault/verify-code" << 200 << QByteArray("{\"accessToken\":") << "format";
    QTest::newRow("code 200 without refresh token") << "verify" << "/account/vault/verify-code" << 200 << QByteArray(R"({"accessToken":"a"})") << "type";
    QTest::newRow("reset code 404") << "verifyReset" << "/account/vault/validate-reset-password-code" << 404 << QByteArray() << "ErrorType.loginCodeNotValid";
    QTest::newRow("reset code 400") << "verifyReset" << "/account/vault/validate-reset-password-code" << 400 << QByteArray() << "web 400";
    QTest::newRow("login 401") << "login" << "/account/vault/login-password" << 401 << QByteArray() << "ErrorType.invalidEmailOrPassword;Invalid email or password";
    QTest::newRow("login 400 in use") << "login" << "/account/vault/login-password" << 400 << QByteArray("email_already_in_use") << "web 400";
    QTest::newRow("sign-up 401") << "signUp" << "/account/vault/signup-password" << 401 << QByteArray() << "ErrorType.invalidEmailOrPassword;Invalid email or password";
    QTest::newRow("sign-up in use") << "signUp" << "/account/vault/signup-password" << 400 << QByteArray(R"({"error":"email_already_in_use"})") << "ErrorType.emailAlreadyInUse;Email already in use";
    QTest::newRow("sign-up 400 other") << "signUp" << "/account/vault/signup-password" << 400 << QByteArray("weak password") << "web 400";
    QTest::newRow("reset 401") << "reset" << "/account/vault/reset-password" << 401 << QByteArray() << "ErrorType.invalidEmailOrPassword";
    QTest::newRow("reset 503") << "reset" << "/account/vault/reset-password" << 503 << QByteArray() << "web 503";
    QTest::newRow("refresh 403") << "refresh" << "/account/vault/refresh-token" << 403 << QByteArray() << "web 403";
    QTest::newRow("refresh malformed") << "refresh" << "/account/vault/refresh-token" << 200 << QByteArray("<html>") << "format";
  }
  void failureStatusesAreMapped() {
    QFETCH(QString, operation);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    server().setRoute("GET", path, answer(status, body));
    // Captures by reference; safe here because awaitTask below runs it to its end inside this
    // scope.
    const auto run = [&]() -> QCoro::Task<> {
      if (operation == "verify") co_await client()->verifyLoginCode("a@b.co", "1234");
      if (operation == "verifyReset") co_await client()->verifyResetPasswordCode("a@b.co", "1234");
      if (operation == "login") co_await client()->loginPassword("a@b.co", "pw");
      if (operation == "signUp") co_await client()->signUpPassword("a@b.co", "pw");
      if (operation == "reset") co_await client()->resetPassword("a@b.co", "pw", "1234");
      if (operation == "refresh") co_await client()->refreshToken("rt");
    };
    // Each handler compares against the expected column. An exception of any other type escapes
    // these handlers and fails the test.
    try {
      awaitTask(run());
      QFAIL("no exception");
    } catch (const AccountException& error) {
      QString seen = errorTypeToString(error.type());
      if (error.message()) seen += ";" + *error.message();
      QCOMPARE(seen, expected);
      // A URI is attached exactly when a message is: login 401 has both, code 404 has neither.
      QCOMPARE(error.uri().has_value(), error.message().has_value());
    } catch (const WebException& error) {
      QCOMPARE(QStringLiteral("web %1").arg(error.statusCode()), expected);
      // The WebException carries the request URI, whose path must be the route's.
      QCOMPARE(error.uri().path(), path);
    } catch (const FormatException&) {
      QCOMPARE(QStringLiteral("format"), expected);
    } catch (const TypeException&) {
      QCOMPARE(QStringLiteral("type"), expected);
    }
  }

  void successfulSignInAnswersTheTokens() {
    // A successful reset answers the token pair. The query holds the e-mail, the new password's
    // hash and the code, in that order, before sid.
    server().setRoute("GET", "/account/vault/reset-password", answer(200, kTokens));
    const AuthResponse pair = awaitTask(client()->resetPassword("a@b.co", "new", "1234"));
    QCOMPARE(pair, (AuthResponse{"at-1", "rt-1"}));
    QVERIFY(lastRequest().rawQuery.startsWith("email=a%40b.co&password=" + calculatePasswordHash("new", "a@b.co") +
                                              "&code=1234&sid="));
  }

  // A refresh answered later than the time-out fails as a time-out at the time-out.
  void refreshIsBoundedByItsTimeOut() {
    // Sets the refresh time-out to 60 ms while the answer is held for 400 ms. An elapsed time
    // under 400 ms shows the call ended at the time-out, not when the answer arrived.
    fixture_->installClient(60ms);
    server().setRoute("GET", "/account/vault/refresh-token",
                      FakeHttpResponse{.status = 200, .body = kTokens, .delay = 400ms});
    QElapsedTimer timer;
    timer.start();
    const auto error = thrownBy<platform::HttpTransportException>(client()->refreshToken("rt"));
    QVERIFY(error);
    QCOMPARE(error->kind(), platform::HttpTransportException::Kind::Timeout);
    QVERIFY(timer.elapsed() < 400);
  }

  // A backend that never answers: every call ends at the HTTP client's default time-out,
  // and the user check's text keeps the address out.
  void callsEndAtTheDefaultTimeOut_data() {
    QTest::addColumn<QString>("call");
    for (const char* call : {"isUserExist", "loginPassword", "signUpPassword", "getAccountInfo"}) {
      QTest::newRow(call) << QString::fromLatin1(call);
    }
  }
  void callsEndAtTheDefaultTimeOut() {
    QFETCH(QString, call);
    // Keeps the usual refresh time-out but sends through a NetworkHttpClient whose default
    // time-out is 50 ms. The ten-minute answer delay means only that time-out can end each call.
    fixture_->installClient(AuthApiClient::kRefreshTimeout, true,
                            std::make_shared<platform::NetworkHttpClient>(
                                platform::NetworkHttpClient::Options{.defaultTimeout = 50ms}));
    // An address containing "silent", so the check on the exception text can search for that word.
    const QString email = QStringLiteral("silent.user@mail.co");
    fixture_->services.accounts().addUser(email);
    fixture_->services.accounts().setAnswerDelay(10min);
    std::optional<platform::HttpTransportException> error;
    if (call == "isUserExist") error = thrownBy<platform::HttpTransportException>(client()->isUserExist(email));
    if (call == "loginPassword") {
      error = thrownBy<platform::HttpTransportException>(client()->loginPassword(email, "pw"));
    }
    if (call == "signUpPassword") {
      error = thrownBy<platform::HttpTransportException>(client()->signUpPassword(email, "pw"));
    }
    if (call == "getAccountInfo") error = thrownBy<platform::HttpTransportException>(client()->getAccountInfo("at-1"));
    QVERIFY(error);
    QCOMPARE(error->kind(), platform::HttpTransportException::Kind::Timeout);
    // The user check puts the address in its URL path, yet the time-out text must not contain it.
    QVERIFY2(!QString::fromUtf8(error->what()).contains("silent"), error->what());
  }

  void tokensOfAbsurdLengthAreRefused_data() {
    QTest::addColumn<qsizetype>("accessLength");
    QTest::addColumn<qsizetype>("refreshLength");
    QTest::addColumn<bool>("accepted");
    // 16384 characters is accepted for either token. One more character in either is refused with
    // a FormatException naming the limit.
    QTest::newRow("at the limit") << qsizetype(16384) << qsizetype(16384) << true;
    QTest::newRow("access token past the limit") << qsizetype(16385) << qsizetype(4) << false;
    QTest::newRow("refresh token past the limit") << qsizetype(4) << qsizetype(16385) << false;
  }
  void tokensOfAbsurdLengthAreRefused() {
    QFETCH(qsizetype, accessLength);
    QFETCH(qsizetype, refreshLength);
    QFETCH(bool, accepted);
    const QByteArray body = "{\"accessToken\":\"" + QByteArray(accessLength, 'a') + "\",\"refreshToken\":\"" +
                            QByteArray(refreshLength, 'r') + "\"}";
    server().setRoute("GET", "/account/vault/verify-code", answer(200, body));
    if (accepted) {
      const AuthResponse pair = awaitTask(client()->verifyLoginCode("a@b.co", "1234"));
      QCOMPARE(pair.accessToken.size(), accessLength);
      return;
    }
    const auto error = thrownBy<FormatException>(client()->verifyLoginCode("a@b.co", "1234"));
    QVERIFY(error);
    QVERIFY(QByteArray(error->what()).contains("is longer than 16384 characters"));
  }

  void accountRecordAnswers_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("hasRecord");
    QTest::addColumn<bool>("reported");
    // The full record, with an extra unknown field that must not stop the parse.
    const QByteArray record = R"({"_id":"u1","emails":["a@b.co"],"isImported":false,"name":"A",)"
                              R"("nickname":"a","sids":[],"createdAt":"2024-05-01T10:20:30.000Z","extra":1})";
    QByteArray withoutNickname = record;
    withoutNickname.replace(R"("nickname":"a",)", "");
    // A missing nickname, an unparsable createdAt, malformed JSON, a 1025-character name and 1001
    // install ids each give no record and a ParsingBgAccountResponseFailed report. An empty body
    // and a 401 give no record and no report.
    QTest::newRow("record") << 200 << record << true << false;
    QTest::newRow("without nickname") << 200 << withoutNickname << false << true;
    QTest::newRow("bad timestamp") << 200 << QByteArray(record).replace("2024-05-01T10:20:30.000Z", "yesterday") << false << true;
    QTest::newRow("malformed") << 200 << QByteArray("{\"_id\":") << false << true;
    QTest::newRow("empty body") << 200 << QByteArray() << false << false;
    QTest::newRow("401") << 401 << record << false << false;
    const auto withName = [&record](qsizetype length) {
      return QByteArray(record).replace("\"name\":\"A\"", "\"name\":\"" + QByteArray(length, 'n') + "\"");
    };
    QTest::newRow("name at the limit") << 200 << withName(1024) << true << false;
    QTest::newRow("name past the limit") << 200 << withName(1025) << false << true;
    QByteArray sids = "\"s\"";
    // One entry plus 1000 more: 1001 install ids in all.
    for (int i = 1; i < 1001; ++i) sids += ",\"s\"";
    QTest::newRow("too many install ids")
        << 200 << QByteArray(record).replace("\"sids\":[]", "\"sids\":[" + sids + "]") << false << true;
  }
  void accountRecordAnswers() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, hasRecord);
    QFETCH(bool, reported);
    server().setRoute("GET", "/account/users/current", answer(status, body));
    const auto info = awaitTask(client()->getAccountInfo("at-1"));
    QCOMPARE(info.has_value(), hasRecord);
    if (info) QCOMPARE(info->email(), QStringLiteral("a@b.co"));
    QCOMPARE(lastRequest().headers.value(u"Authorization"), QStringLiteral("Bearer at-1"));
    // Polls, because the parsing report is sent asynchronously.
    QTRY_COMPARE(fixture_->reportedEvents().contains("ParsingBgAccountResponseFailed"), reported);
  }

  void deletion_data() {
    QTest::addColumn<int>("deleteStatus");
    QTest::addColumn<int>("logoutStatus");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("logoutCalls");
    // A 404 on delete counts as already deleted, with no sign-out call. Any other failure answers
    // false, also without a sign-out call.
    QTest::newRow("already gone") << 404 << 200 << true << 0;
    QTest::newRow("refused") << 500 << 200 << false << 0;
    QTest::newRow("unauthorised") << 401 << 200 << false << 0;
    // After a 200 or 204 the client signs out once and answers true whatever the sign-out returns.
    QTest::newRow("deleted and signed out") << 200 << 200 << true << 1;
    QTest::newRow("deleted without content") << 204 << 200 << true << 1;
    // The account is gone whatever the sign-out answers.
    QTest::newRow("deleted, sign-out refused") << 200 << 401 << true << 1;
    QTest::newRow("deleted, sign-out failed") << 200 << 500 << true << 1;
  }
  void deletion() {
    QFETCH(int, deleteStatus);
    QFETCH(int, logoutStatus);
    QFETCH(bool, expected);
    QFETCH(int, logoutCalls);
    server().setRoute("DELETE", "/account/users/current", answer(deleteStatus));
    server().setRoute("GET", "/account/vault/logout", answer(logoutStatus));
    QCOMPARE(awaitTask(client()->deleteAccount("at-1")), expected);
    QCOMPARE(server().requests("/account/vault/logout").size(), logoutCalls);
    // Both the delete and the sign-out carry the bearer token and the sid query.
    for (const auto& request : server().requests()) {
      QCOMPARE(request.headers.value(u"Authorization"), QStringLiteral("Bearer at-1"));
      QCOMPARE(request.rawQuery, QStringLiteral("sid=anon-1&attrSid=attr-1"));
    }
  }

  // Exception texts name the endpoint but never the query's e-mail, hash or code.
  void exceptionTextsLeaveTheQueryOut() {
    server().setRoute("GET", "/account/vault/login-password", answer(401));
    const auto refused = thrownBy<AccountException>(client()->loginPassword("secret@mail.co", "hunter2"));
    QVERIFY(refused);
    // The text is type; message; URI, where the URI shown has no query, so the e-mail and hash
    // stay out.
    QCOMPARE(refused->toString(),
             "AccountException: ErrorType.invalidEmailOrPassword; Invalid email or password; " +
                 fixture_->services.accounts().origin().toString() + "/account/vault/login-password");
    // The URI field itself still holds the full query.
    QVERIFY(refused->uri()->query().contains("secret"));  // the field keeps it for the caller
    // Built from a type alone, the message and URI print as null.
    QCOMPARE(AccountException(ErrorType::loginCodeNotValid).toString(),
             QStringLiteral("AccountException: ErrorType.loginCodeNotValid; null; null"));
  }
};

KESTRIX_CORE_TEST(TestAuthApiClient)

}  // namespace tst_auth_api_client

#include "tst_auth_api_client.moc"
