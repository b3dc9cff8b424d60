/*
 * Exercises AccountRepositoryImpl end to end against a test fixture with fake account and profile
 * servers, a record store and an in-memory secure store. init builds a fresh fixture and
 * repository for each test, and cleanup releases them in reverse. A restart is simulated by
 * dropping the repository, reopening the store and creating the repository again over the same
 * secure store. listen() turns every status, record and account event into a journal line; tests
 * compare the journal with QTRY_COMPARE while deliveries are pending, and use drainEvents before
 * checking that nothing more arrived.
 */
#include <QTest>

#include "account_fixture.h"
#include "kestrix_core/account/account_repository/account_repository_impl.h"
#include "kestrix_core/account/helpers/lambdas_api_helper/api_helper.h"
#include "runner/test_registry.h"

namespace tst_account_repository {

using namespace kestrix;
using namespace kestrix::core;
using fakes::FakeHttpResponse;
using test::awaitTask;
using namespace std::chrono_literals;

namespace {

// The profile lives at the root path of a server separate from the account backend.
const QString kProfilePath = QStringLiteral("/");
// Tests count requests to this path to learn how many token refreshes were made.
const QString kRefreshPath = QStringLiteral("/account/vault/refresh-token");

}  // namespace

class TestAccountRepository : public QObject {
  Q_OBJECT

  std::unique_ptr<test::AccountFixture> fixture_;
  // Held as the interface; impl() downcasts it to read current(), the stored record, which assumes
  // create builds an AccountRepositoryImpl.
  std::unique_ptr<AccountRepository> repository_;
  // Context object for all three subscriptions. It is released first in cleanup, before the
  // repository its callbacks read from.
  std::unique_ptr<QObject> listener_;
  QStringList journal_;

  fakes::FakeAccountBackend& backend() { return fixture_->services.accounts(); }
  AccountRepositoryImpl& impl() { return static_cast<AccountRepositoryImpl&>(*repository_); }

  void createRepository() {
    // Uses the fixture's store and secure store, so a recreated repository starts from whatever
    // the previous one saved.
    repository_ = awaitTask(
        AccountRepository::create(std::make_shared<ApiHelper>(), *fixture_->store, fixture_->secureStore));
  }

  // Writes every stream's values to the journal; a status line also says whether the
  // record it describes was stored by then.
  void listen() {
    listener_ = std::make_unique<QObject>();
    repository_->listenStatus(listener_.get(), [this](AuthStatus status) {
      // Compares the stored status at delivery time. A status announced before its record was
      // written gets " (not stored)" appended, so an expected list without that suffix catches it.
      journal_.append(authStatusToString(status) +
                      (repository_->currentStatus() == status ? QString() : QStringLiteral(" (not stored)")));
    });
    repository_->listenAccountInfo(listener_.get(), [this](const std::optional<AccountInfo>& info) {
      journal_.append("record " + (info ? info->email() : QStringLiteral("none")));
    });
    repository_->listenAccountEvents(listener_.get(), [this](AccountEvents event) {
      journal_.append(accountEventsToString(event));
    });
  }

  // Signs in by e-mailed code against the fake backend.
  void signIn(const QString& email) {
    const auto api = AuthApiClient::instance();
    QVERIFY(awaitTask(api->sendCodeToEmail(email)));
    // The fake backend exposes the code it would have e-mailed; without one, sign-in cannot go on.
    const auto code = backend().pendingCode(email, fakes::FakeAccountBackend::CodePurpose::signIn);
    QVERIFY(code);
    const AuthResponse pair = awaitTask(api->verifyLoginCode(email, *code));
    // The event name passed here is what trackedCount later counts.
    awaitTask(repository_->saveAuth(pair.accessToken, pair.refreshToken, "LogWithCodeSuccess"));
  }

  // A short wait lets queued deliveries run, for checks that nothing more arrives, which
  // QTRY_COMPARE cannot express.
  void drainEvents() { QTest::qWait(5); }

 private slots:
  // A fresh fixture each time, so routes, delays and clients set by one test do not carry over
  // into the next.
  void init() {
    // Refreshes answer well within this however busy the machine; the time-out case sets its own.
    fixture_ = std::make_unique<test::AccountFixture>(5s);
    journal_.clear();
    createRepository();
  }
  void cleanup() {
    listener_.reset();
    repository_.reset();
    fixture_.reset();
  }

  void createNeedsTheBackendClient() {
    repository_.reset();
    fixture_->openStore();
    // With a null client installed, create must fail before it opens the account box.
    AuthApiClient::initialize(std::shared_ptr<AuthApiClient>());
    const auto error = test::thrownBy<std::logic_error>(
        AccountRepository::create(std::make_shared<ApiHelper>(), *fixture_->store, fixture_->secureStore));
    QVERIFY(error);
    QCOMPARE(QString::fromUtf8(error->what()), QStringLiteral("AuthApiClient has not been initialized."));
    QVERIFY(!fixture_->store->isBoxOpen("sensitives_account_info_box_key"));
  }

  void firstLaunchStoresTheDefaultRecord() {
    QCOMPARE(impl().current(), SensitiveAccountInfo());
    QVERIFY(!repository_->isAuthenticated());
    QVERIFY(!repository_->getEmail());
    // While signed out, auto-login with a code reports false.
    QVERIFY(!awaitTask(repository_->handleAutoLogin(QStringLiteral("code"))));
  }

  // Status, then the record, then the e-mail change; each status after its record was
  // written. A second sign-in with the same address announces no e-mail change.
  void signInAnnouncesInOrder() {
    listen();
    signIn("Ann@Example.com");
    QTRY_COMPARE(journal_, (QStringList{"AuthStatus.unauthenticated", "AuthStatus.authenticated",
                                        "record ann@example.com", "AccountEvents.accountEmailChanged"}));
    QCOMPARE(repository_->getEmail(), QStringLiteral("ann@example.com"));
    QVERIFY(repository_->getAccessToken());
    QCOMPARE(impl().current().lastLoginEmail, QStringLiteral("ann@example.com"));
    QCOMPARE(fixture_->trackedCount("LogWithCodeSuccess"), 1);

    journal_.clear();
    signIn("ann@example.com");
    drainEvents();
    // Same address, already authenticated: only the record is announced, with no status line and
    // no e-mail change.
    QCOMPARE(journal_, QStringList{"record ann@example.com"});

    journal_.clear();
    signIn("bob@example.com");
    // A new address while signed in announces the record and an e-mail change, but no status,
    // since that stays authenticated.
    QTRY_COMPARE(journal_, (QStringList{"record bob@example.com", "AccountEvents.accountEmailChanged"}));
  }

  void lateListenerGetsTheCurrentStatusFirst() {
    signIn("ann@example.com");
    listen();
    // A late listener gets just the current status; the record is not replayed.
    QTRY_COMPARE(journal_, QStringList{"AuthStatus.authenticated"});
  }

  // A sign-in whose account record cannot be fetched leaves nothing behind.
  void failedSignInRestoresThePreviousRecord_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("server error") << 500 << QByteArray();
    // The second row is a record whose emails list is empty, so no e-mail can be taken from it.
    QTest::newRow("record without e-mail") << 200
        << QByteArray(R"({"_id":"u","emails":[],"isImported":false,"name":"n","nickname":"n","sids":[]})");
  }
  void failedSignInRestoresThePreviousRecord() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    listen();
    drainEvents();
    journal_.clear();
    // Makes the fetch of the current user fail, which saveAuth depends on.
    backend().server().setRoute("GET", "/account/users/current", FakeHttpResponse{.status = status, .body = body});
    const SensitiveAccountInfo before = impl().current();
    QVERIFY(test::thrownBy<std::exception>(repository_->saveAuth("at", "rt", "LoginSuccess")));
    QCOMPARE(impl().current(), before);
    fixture_->openStore();
    createRepository();
    // The rollback holds on disk too: a restarted repository reads the same record.
    QCOMPARE(impl().current(), before);
    drainEvents();
    QVERIFY(journal_.isEmpty());
    // The event name passed to the failed saveAuth is never tracked.
    QCOMPARE(fixture_->trackedCount("LoginSuccess"), 0);
  }

  void logoutKeepsOnlyTheLastEmail() {
    signIn("ann@example.com");
    listen();
    drainEvents();
    awaitTask(repository_->logout());
    QTRY_COMPARE(journal_, (QStringList{"AuthStatus.authenticated", "AuthStatus.unauthenticated"}));
    // Logout clears everything except lastLoginEmail.
    QCOMPARE(impl().current(), (SensitiveAccountInfo{.lastLoginEmail = QStringLiteral("ann@example.com")}));
    QCOMPARE(fixture_->trackedCount("AccountLogout"), 1);

    awaitTask(repository_->logout());  // the same status again: nothing announced
    drainEvents();
    // Still the two lines from before: logging out while already signed out announces nothing.
    QCOMPARE(journal_.size(), 2);
  }

  void signInSurvivesARestart() {
    signIn("ann@example.com");
    const auto refreshToken = impl().current().refreshToken;
    repository_.reset();
    fixture_->openStore();
    createRepository();
    QVERIFY(repository_->isAuthenticated());
    QCOMPARE(repository_->getEmail(), QStringLiteral("ann@example.com"));
    QVERIFY(awaitTask(repository_->init()));
    // init at start-up refreshes the pair, so the refresh token differs and the new access token
    // is one the backend knows.
    QVERIFY(impl().current().refreshToken != refreshToken);
    QVERIFY(backend().emailForAccessToken(*repository_->getAccessToken()));
  }

  // A keychain that cannot be read at start-up leaves the user signed out for that run, able
  // to sign in; the next start finds the stored sign-in again.
  void failingKeychainRunsSignedOutUntilTheNextStart() {
    signIn("ann@example.com");
    repository_.reset();
    fixture_->openStore();
    // Fails the next secure-store read once. Creation then reports EncryptionKeyError and runs
    // signed out instead of throwing.
    fixture_->secureStore.failNext(platform::InMemorySecureStore::Operation::Read);
    createRepository();
    QVERIFY(!repository_->isAuthenticated());
    QCOMPARE(fixture_->reportedEvents(), QStringList{"EncryptionKeyError"});
    signIn("bob@example.com");
    QCOMPARE(repository_->getEmail(), QStringLiteral("bob@example.com"));

    repository_.reset();
    fixture_->openStore();
    createRepository();
    // Bob's sign-in from the failed run does not replace Ann's stored one on the next start.
    QCOMPARE(repository_->getEmail(), QStringLiteral("ann@example.com"));
  }

  void startUpRefresh_data() {
    QTest::addColumn<QString>("refresh");  // how the backend answers the refresh
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("report");
    QTest::newRow("new pair") << "ok" << true << "";
    // Only 401 and 403 sign the user out and report AccountInitError. A server error, a malformed
    // answer and a time-out keep the record untouched.
    QTest::newRow("refused 401") << "401" << false << "AccountInitError";
    QTest::newRow("refused 403") << "403" << false << "AccountInitError";
    QTest::newRow("server error") << "500" << true << "";
    QTest::newRow("malformed answer") << "malformed" << true << "";
    QTest::newRow("time-out") << "slow" << true << "";
  }
  void startUpRefresh() {
    QFETCH(QString, refresh);
    QFETCH(bool, kept);
    QFETCH(QString, report);
    signIn("ann@example.com");
    const SensitiveAccountInfo before = impl().current();
    if (refresh == "401" || refresh == "403" || refresh == "500") {
      backend().server().setRoute("GET", kRefreshPath, FakeHttpResponse{.status = refresh.toInt()});
    } else if (refresh == "malformed") {
      backend().server().setRoute("GET", kRefreshPath, FakeHttpResponse{.status = 200, .body = "{}"});
    } else if (refresh == "slow") {
      // The answer takes 400 ms against a 60 ms client. The repository is recreated so that it
      // uses the new client.
      backend().server().setRoute("GET", kRefreshPath, FakeHttpResponse{.status = 200, .delay = 400ms});
      fixture_->installClient(60ms);
      createRepository();
    }
    QCOMPARE(awaitTask(repository_->init()), kept);
    QCOMPARE(repository_->isAuthenticated(), kept);
    // Signing out on a refused refresh is tracked as an AccountLogout.
    QCOMPARE(fixture_->trackedCount("AccountLogout"), kept ? 0 : 1);
    QTRY_COMPARE(fixture_->reportedEvents(), report.isEmpty() ? QStringList() : QStringList{report});
    if (!kept) {
      QCOMPARE(impl().current(), (SensitiveAccountInfo{.lastLoginEmail = QStringLiteral("ann@example.com")}));
    } else if (refresh == "ok") {
      QVERIFY(impl().current().accessToken != before.accessToken);
    } else {
      QCOMPARE(impl().current(), before);
    }
  }

  void startUpWithoutRefreshTokenSignsOut() {
    // A fresh repository has no refresh token, so init fails without ever calling the refresh
    // endpoint.
    QVERIFY(!awaitTask(repository_->init()));
    QCOMPARE(fixture_->trackedCount("RefreshTokenNotExist"), 1);
    QVERIFY(backend().server().requests(kRefreshPath).isEmpty());
  }

  // init, reauthorize and the profile call share one refresh in flight.
  void concurrentRefreshesShareOne() {
    signIn("ann@example.com");
    backend().expireAccessTokens();
    backend().setAnswerDelay(250ms);  // keeps the refresh in flight while the others come, also on a slow build
    // All four calls start before any is awaited, so they overlap the one refresh in flight.
    auto first = repository_->reauthorize();
    auto second = repository_->reauthorize();
    auto start = repository_->init();
    auto profile = repository_->getUserProfile();
    QVERIFY(awaitTask(std::move(first)));
    QVERIFY(awaitTask(std::move(second)));
    QVERIFY(awaitTask(std::move(start)));
    awaitTask(std::move(profile));
    // Exactly one refresh request for four callers.
    QCOMPARE(backend().server().requests(kRefreshPath).size(), 1);
    QVERIFY(backend().emailForAccessToken(*repository_->getAccessToken()));
  }

  void reauthorizeOutcomes_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("reported");
    QTest::newRow("refreshed") << 200 << true << false;
    QTest::newRow("refused") << 401 << false << false;
    QTest::newRow("unreachable") << 0 << false << true;
  }
  void reauthorizeOutcomes() {
    QFETCH(int, status);
    QFETCH(bool, expected);
    QFETCH(bool, reported);
    signIn("ann@example.com");
    if (status == 401) backend().server().setRoute("GET", kRefreshPath, FakeHttpResponse{.status = 401});
    // Row 0 points the backend at a local address with a 60 ms client, and the repository is
    // recreated to pick up that client.
    if (status == 0) platform::AppSettings::set("account.newBaseUrl", "http://127.0.0.1:1");
    if (status == 0) fixture_->installClient(60ms);
    if (status == 0) createRepository();
    QCOMPARE(awaitTask(repository_->reauthorize()), expected);
    // Even a refused or failed reauthorize leaves the user signed in; only the unreachable case is
    // reported.
    QVERIFY(repository_->isAuthenticated());
    QTRY_COMPARE(fixture_->reportedEvents().contains("Error reauthorize"), reported);
  }

  void userProfile_data() {
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<bool>("hasProfile");
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<QString>("report");
    QTest::newRow("profile") << QList<int>{200} << true << 0 << "";
    QTest::newRow("none") << QList<int>{404} << false << 0 << "";
    QTest::newRow("expired token") << QList<int>{401, 200} << true << 1 << "";
    QTest::newRow("refused twice") << QList<int>{401, 401} << false << 1 << "";
    QTest::newRow("server error") << QList<int>{500} << false << 0 << "UpdateUserProfileError";
    QTest::newRow("not an object") << QList<int>{-200} << false << 0 << "UpdateUserProfileError";
  }
  void userProfile() {
    QFETCH(QList<int>, statuses);
    QFETCH(bool, hasProfile);
    QFETCH(int, refreshes);
    QFETCH(QString, report);
    signIn("ann@example.com");
    QList<FakeHttpResponse> answers;
    for (int status : statuses) {
      // A negative status means "answer with its absolute value but a non-object body": -200
      // becomes status 200 with body [1].
      answers.append({.status = qAbs(status), .body = status < 0 ? "[1]" : R"({"skipOnboarding":true})"});
    }
    fixture_->services.profiles().server().setRoute("GET", kProfilePath, answers);

    const auto profile = awaitTask(repository_->getUserProfile());
    QCOMPARE(profile.has_value(), hasProfile);
    if (profile) QCOMPARE(profile->skipOnboarding, true);
    QCOMPARE(backend().server().requests(kRefreshPath).size(), refreshes);
    // One profile request per listed answer; for example, 401 then 200 means one refresh and a
    // retry.
    QCOMPARE(fixture_->services.profiles().server().requests().size(), statuses.size());
    QTRY_COMPARE(fixture_->reportedEvents(), report.isEmpty() ? QStringList() : QStringList{report});
    if (statuses == QList<int>{500}) {
      // The withheld length, 23, is the length of the 500 answer's body {"skipOnboarding":true}.
      const auto* mirrored = fixture_->lastTracked("UpdateUserProfileError");
      QVERIFY(mirrored);
      QCOMPARE(mirrored->properties["statusCode"].get<int>(), 500);
      QVERIFY(mirrored->properties.contains("reasonPhrase"));
      // The server's answer stays out of the report: only its length shows.
      QCOMPARE(mirrored->properties["body"].get<std::string>(), "<23 characters withheld>");
    }
  }

  // The profile is asked once per sign-in: cached until sign-out or a new sign-in.
  void profileIsCachedUntilSignOut() {
    signIn("ann@example.com");
    fixture_->services.profiles().setProfile("ann@example.com", R"({"skipOnboarding":false})");
    auto& profiles = fixture_->services.profiles().server();
    QVERIFY(awaitTask(repository_->getUserProfile()));
    QVERIFY(awaitTask(repository_->getUserProfile()));
    QCOMPARE(profiles.requests().size(), 1);
    awaitTask(repository_->logout());
    // After logout no profile is returned, and the request count below shows that no request was
    // made either.
    QVERIFY(!awaitTask(repository_->getUserProfile()));
    signIn("ann@example.com");
    QCOMPARE(awaitTask(repository_->getUserProfile())->skipOnboarding, false);
    // Two requests in all: one per sign-in, none for repeated calls or for the signed-out call.
    QCOMPARE(profiles.requests().size(), 2);
  }

  void deletion_data() {
    QTest::addColumn<int>("deleteStatus");
    QTest::addColumn<AuthStatus>("expected");
    // Status 0 keeps the fake's own delete route. A 404 also counts as deleted and signs the user
    // out, while 500 keeps them signed in.
    QTest::newRow("deleted") << 0 << AuthStatus::unauthenticated;
    QTest::newRow("already gone") << 404 << AuthStatus::unauthenticated;
    QTest::newRow("refused") << 500 << AuthStatus::authenticated;
  }
  void deletion() {
    QFETCH(int, deleteStatus);
    QFETCH(AuthStatus, expected);
    signIn("ann@example.com");
    if (deleteStatus != 0) {
      backend().server().setRoute("DELETE", "/account/users/current", FakeHttpResponse{.status = deleteStatus});
    }
    QCOMPARE(awaitTask(repository_->deleteAccount()), expected);
    if (expected == AuthStatus::unauthenticated) {
      QCOMPARE(impl().current(), (SensitiveAccountInfo{.lastLoginEmail = QStringLiteral("ann@example.com")}));
    } else {
      QVERIFY(repository_->getAccessToken());
    }
    // Whenever the route is overridden, including 404, the backend still holds the user.
    QCOMPARE(backend().user("ann@example.com").has_value(), deleteStatus != 0);
  }

  void deletionNeedsAToken() {
    // Deleting with no signed-in user throws instead of returning a status.
    QVERIFY(test::thrownBy<std::runtime_error>(repository_->deleteAccount()));
  }

  void disposeEndsTheStatusStream() {
    listen();
    drainEvents();
    journal_.clear();
    repository_->dispose();
    signIn("ann@example.com");
    // After dispose, the status and record streams deliver nothing more, but the account-event
    // stream still does.
    QTRY_COMPARE(journal_, QStringList{"AccountEvents.accountEmailChanged"});
  }
};

KESTRIX_CORE_TEST(TestAccountRepository)

}  // namespace tst_account_repository

#include "tst_account_repository.moc"
