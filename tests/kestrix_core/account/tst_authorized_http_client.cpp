/*
 * Tests AuthorizedHttpClient, which sends requests with the repository's bearer token and, on a
 * 401, re-authorises and sends again. init() signs in through the fake backend's e-mail code flow,
 * so the repository holds a token, and wraps the repository in a CountingAccountRepository so
 * re-authorisations can be counted. Requests go either to a separate FakeHttpServer or to
 * RefusingHttpClient, which answers at once so several requests are refused before any
 * re-authorisation finishes. cleanup() destroys the client, then the wrapper, then the repository,
 * the reverse of the order in which they reference one another.
 */
#include <QTest>

#include "account_fixture.h"
#include "counting_account_repository.h"
#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/account/authorized_http_client/authorized_http_client.h"
#include "kestrix_core/account/helpers/lambdas_api_helper/api_helper.h"
#include "kestrix_core/common/retry_exception.h"
#include "runner/test_registry.h"

namespace tst_authorized_http_client {

using namespace kestrix;
using namespace kestrix::core;
using fakes::FakeHttpResponse;
using test::awaitTask;

namespace {

// The backend's refresh route, overridden only to make re-authorisation fail.
const QString kRefreshPath = QStringLiteral("/account/vault/refresh-token");

// Answers are played in order: {401, 200} refuses the first send and accepts the resend.
QList<FakeHttpResponse> answers(std::initializer_list<int> statuses) {
  QList<FakeHttpResponse> list;
  for (int status : statuses) list.append({.status = status, .body = "answer"});
  return list;
}

// A server that answers at once, without the network: 401 to requests that carry the
// refused token, 200 to every other. So requests started one after the other all have
// their answer before any re-authorisation can finish.
class RefusingHttpClient final : public platform::HttpClient {
 public:
  // Keeps the whole header value, so each request is refused by a plain string comparison.
  explicit RefusingHttpClient(QString refusedToken) : refusedBearer_("Bearer " + refusedToken) {}

  QCoro::Task<platform::HttpResponse> send(platform::HttpRequest request) override {
    const bool refused = request.headers.value(u"Authorization") == refusedBearer_;
    // Records the header before answering, so refused sends are listed too; every request here
    // carries an Authorization header.
    sent_[request.url.path()].append(*request.headers.value(u"Authorization"));
    // No await before co_return, so the answer is ready as soon as send() is called.
    co_return platform::HttpResponse{.statusCode = refused ? 401 : 200};
  }

  // The bearer header of every request sent to `path`, in order.
  QStringList bearers(const QString& path) const { return sent_.value(path); }

 private:
  QString refusedBearer_;
  QHash<QString, QStringList> sent_;
};

}  // namespace

class TestAuthorizedHttpClient : public QObject {
  Q_OBJECT

  std::unique_ptr<test::AccountFixture> fixture_;
  // Owned here because both the counting wrapper and the client hold references into it.
  std::unique_ptr<AccountRepository> repository_;
  std::unique_ptr<test::CountingAccountRepository> counting_;
  std::unique_ptr<fakes::FakeHttpServer> resource_;
  std::unique_ptr<AuthorizedHttpClient> client_;

  fakes::FakeAccountBackend& backend() { return fixture_->services.accounts(); }
  // How many times the client asked the repository to re-authorise.
  int reauthorizations() const { return counting_->reauthorizations(); }
  QStringList bearers(const QString& path) {
    QStringList seen;
    for (const auto& request : resource_->requests(path)) seen.append(*request.headers.value(u"Authorization"));
    return seen;
  }

  // Requests a code, reads the pending sign-in code from the fake backend, verifies it and saves
  // the pair, leaving the repository signed in with a fresh token.
  void signIn() {
    const auto api = AuthApiClient::instance();
    awaitTask(api->sendCodeToEmail("ann@example.com"));
    const auto code = backend().pendingCode("ann@example.com", fakes::FakeAccountBackend::CodePurpose::signIn);
    const AuthResponse pair = awaitTask(api->verifyLoginCode("ann@example.com", *code));
    awaitTask(repository_->saveAuth(pair.accessToken, pair.refreshToken, "LoginSuccess"));
  }

 private slots:
  void init() {
    fixture_ = std::make_unique<test::AccountFixture>();
    repository_ = awaitTask(
        AccountRepository::create(std::make_shared<ApiHelper>(), *fixture_->store, fixture_->secureStore));
    // Wraps the real repository by reference; the client is given the wrapper so every
    // re-authorisation is counted.
    counting_ = std::make_unique<test::CountingAccountRepository>(*repository_);
    resource_ = std::make_unique<fakes::FakeHttpServer>();
    client_ = std::make_unique<AuthorizedHttpClient>(*counting_);
    signIn();
  }
  void cleanup() {
    client_.reset();
    resource_.reset();
    counting_.reset();
    repository_.reset();
    fixture_.reset();
  }

  void answeredRequestIsSentOnce() {
    resource_->setRoute("GET", "/items", answers({200}));
    const auto response = awaitTask(client_->get(
        resource_->url("/items"), {{QStringLiteral("Content-Type"), QStringLiteral("application/json")}}));
    QCOMPARE(response.statusCode, 200);
    const auto sent = resource_->requests("/items");
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().headers.value(u"Authorization"), "Bearer " + *repository_->getAccessToken());
    QCOMPARE(sent.first().headers.value(u"content-type"), QStringLiteral("application/x-www-form-urlencoded"));
  }

  // Resent with the same method, headers and body, carrying the token the
  // re-authorisation stored.
  void unauthorizedRequestIsResentWithTheNewToken_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::newRow("GET") << QByteArray("GET");
    QTest::newRow("POST") << QByteArray("POST");
    QTest::newRow("PATCH") << QByteArray("PATCH");
  }
  void unauthorizedRequestIsResentWithTheNewToken() {
    QFETCH(QByteArray, method);
    resource_->setRoute(method, "/items", answers({401, 200}));
    const QString firstToken = *repository_->getAccessToken();
    platform::HttpRequest request{.method = method,
                                  .url = resource_->url("/items"),
                                  .headers = {{QStringLiteral("X-Trace"), QStringLiteral("t1")}},
                                  .body = method == "GET" ? QByteArray() : QByteArray("a=1&b=%202")};
    QCOMPARE(awaitTask(client_->send(request)).statusCode, 200);
    const auto sent = resource_->requests("/items");
    QCOMPARE(sent.size(), 2);
    // The first send carries the signed-in token, the resend carries the token stored by the
    // re-authorisation, and the two must differ.
    QCOMPARE(bearers("/items"), (QStringList{"Bearer " + firstToken, "Bearer " + *repository_->getAccessToken()}));
    QVERIFY(firstToken != *repository_->getAccessToken());
    QCOMPARE(sent[1].method, method);
    QCOMPARE(sent[1].body, request.body);
    QCOMPARE(sent[1].headers.value(u"X-Trace"), QStringLiteral("t1"));
    QCOMPARE(reauthorizations(), 1);
  }

  void threeRefusalsEndTheRetries() {
    // A single 401, so each send is refused.
    resource_->setRoute("GET", "/items", answers({401}));
    const auto error = test::thrownBy<RetryException>(client_->get(resource_->url("/items")));
    QVERIFY(error);
    // After three refused sends, each followed by a re-authorisation, the client gives up with
    // RetryException and this exact text.
    QCOMPARE(error->message(), QStringLiteral("Failed to send auth request, retry number exceeded, 4"));
    QCOMPARE(resource_->requests("/items").size(), 3);
    QCOMPARE(reauthorizations(), 3);
  }

  // Requests refused while one re-authorisation runs wait for it: the repository is asked
  // once (it would merge the backend refreshes by itself, so those prove nothing), and every
  // request is sent again with the new token.
  void concurrentRefusalsShareOneReauthorization() {
    const QString firstToken = *repository_->getAccessToken();
    auto server = std::make_shared<RefusingHttpClient>(firstToken);
    AuthorizedHttpClient client(*counting_, server);
    // Started without awaiting. Since the fake answers at once, all three are refused while the
    // first re-authorisation is still running, so the count is already 1 here.
    auto a = client.get(QUrl("http://127.0.0.1/a"));
    auto b = client.get(QUrl("http://127.0.0.1/b"));
    auto c = client.get(QUrl("http://127.0.0.1/c"));
    QCOMPARE(reauthorizations(), 1);
    QCOMPARE(awaitTask(std::move(a)).statusCode, 200);
    QCOMPARE(awaitTask(std::move(b)).statusCode, 200);
    QCOMPARE(awaitTask(std::move(c)).statusCode, 200);
    // Still 1 once all three have finished: the waiting requests reuse the one re-authorisation.
    QCOMPARE(reauthorizations(), 1);
    const QString newToken = *repository_->getAccessToken();
    QVERIFY(newToken != firstToken);
    for (const QString path : {"/a", "/b", "/c"}) {
      // Each path saw exactly two sends: the refused token, then the new one.
      QCOMPARE(server->bearers(path), (QStringList{"Bearer " + firstToken, "Bearer " + newToken}));
    }
  }

  // A refused refresh: the request that started it gets its 401; one that waited sends
  // again (and then tries a re-authorisation of its own). Nobody is signed out here.
  void failedReauthorizationAnswersTheRefusal() {
    // Every refresh is refused, so no re-authorisation can get a new token.
    backend().server().setRoute("GET", kRefreshPath, FakeHttpResponse{.status = 401});
    auto server = std::make_shared<RefusingHttpClient>(*repository_->getAccessToken());
    AuthorizedHttpClient client(*counting_, server);
    auto a = client.get(QUrl("http://127.0.0.1/a"));
    auto b = client.get(QUrl("http://127.0.0.1/b"));
    QCOMPARE(awaitTask(std::move(a)).statusCode, 401);
    QCOMPARE(awaitTask(std::move(b)).statusCode, 401);
    // a started the failed re-authorisation and answers its 401 without a resend. b waited, sent
    // again with the unchanged token, was refused again, and then ran a re-authorisation of its
    // own, hence two in all.
    QCOMPARE(server->bearers("/a").size(), 1);
    QCOMPARE(server->bearers("/b").size(), 2);
    QCOMPARE(reauthorizations(), 2);
    // A refused refresh leaves the repository signed in.
    QVERIFY(repository_->isAuthenticated());
  }

  void withoutTokenNothingIsSent() {
    awaitTask(repository_->logout());
    resource_->setRoute("GET", "/items", answers({200}));
    // With no token the client throws std::runtime_error "No auth token" before sending anything,
    // as the empty request list below shows.
    const auto error = test::thrownBy<std::runtime_error>(client_->get(resource_->url("/items")));
    QVERIFY(error);
    QCOMPARE(QString::fromUtf8(error->what()), QStringLiteral("No auth token"));
    QVERIFY(resource_->requests().isEmpty());
  }
};

KESTRIX_CORE_TEST(TestAuthorizedHttpClient)

}  // namespace tst_authorized_http_client

#include "tst_authorized_http_client.moc"
