#include <QTest>

#include "account_fixture.h"
#include "kestrix_core/account/account_repository/account_repository.h"
#include "kestrix_core/account/authorized_http_client/authorized_http_client.h"
#include "kestrix_core/account/helpers/lambdas_api_helper/api_helper.h"
#include "kestrix_core/common/retry_exception.h"

using namespace kestrix;
using namespace kestrix::core;
using fakes::FakeHttpResponse;
using test::awaitTask;
using namespace std::chrono_literals;

namespace {

const QString kRefreshPath = QStringLiteral("/account/vault/refresh-token");

QList<FakeHttpResponse> answers(std::initializer_list<int> statuses) {
  QList<FakeHttpResponse> list;
  for (int status : statuses) list.append({.status = status, .body = "answer"});
  return list;
}

}  // namespace

class TestAuthorizedHttpClient : public QObject {
  Q_OBJECT

  std::unique_ptr<test::AccountFixture> fixture_;
  std::unique_ptr<AccountRepository> repository_;
  std::unique_ptr<fakes::FakeHttpServer> resource_;
  std::unique_ptr<AuthorizedHttpClient> client_;

  fakes::FakeAccountBackend& backend() { return fixture_->services.accounts(); }
  int refreshes() { return int(backend().server().requests(kRefreshPath).size()); }
  QStringList bearers(const QString& path) {
    QStringList seen;
    for (const auto& request : resource_->requests(path)) seen.append(*request.headers.value(u"Authorization"));
    return seen;
  }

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
    resource_ = std::make_unique<fakes::FakeHttpServer>();
    client_ = std::make_unique<AuthorizedHttpClient>(*repository_);
    signIn();
  }
  void cleanup() {
    client_.reset();
    resource_.reset();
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
    QCOMPARE(bearers("/items"), (QStringList{"Bearer " + firstToken, "Bearer " + *repository_->getAccessToken()}));
    QVERIFY(firstToken != *repository_->getAccessToken());
    QCOMPARE(sent[1].method, method);
    QCOMPARE(sent[1].body, request.body);
    QCOMPARE(sent[1].headers.value(u"X-Trace"), QStringLiteral("t1"));
    QCOMPARE(refreshes(), 1);
  }

  void threeRefusalsEndTheRetries() {
    resource_->setRoute("GET", "/items", answers({401}));
    const auto error = test::thrownBy<RetryException>(client_->get(resource_->url("/items")));
    QVERIFY(error);
    QCOMPARE(error->message(), QStringLiteral("Failed to send auth request, retry number exceeded, 4"));
    QCOMPARE(resource_->requests("/items").size(), 3);
    QCOMPARE(refreshes(), 3);
  }

  // Requests refused while one re-authorisation runs wait for it: one refresh, and every
  // request is sent again.
  void concurrentRefusalsShareOneRefresh() {
    backend().setAnswerDelay(150ms);
    resource_->setRoute("GET", "/a", answers({401, 200}));
    resource_->setRoute("GET", "/b", answers({401, 200}));
    resource_->setRoute("GET", "/c", answers({401, 200}));
    auto a = client_->get(resource_->url("/a"));
    auto b = client_->get(resource_->url("/b"));
    auto c = client_->get(resource_->url("/c"));
    QCOMPARE(awaitTask(std::move(a)).statusCode, 200);
    QCOMPARE(awaitTask(std::move(b)).statusCode, 200);
    QCOMPARE(awaitTask(std::move(c)).statusCode, 200);
    QCOMPARE(refreshes(), 1);
    for (const QString path : {"/a", "/b", "/c"}) QCOMPARE(resource_->requests(path).size(), 2);
  }

  // A refused refresh: the request that started it gets its 401; one that waited sends
  // again (and then tries a re-authorisation of its own). Nobody is signed out here.
  void failedReauthorizationAnswersTheRefusal() {
    backend().server().setRoute("GET", kRefreshPath, FakeHttpResponse{.status = 401, .delay = 150ms});
    resource_->setRoute("GET", "/a", answers({401}));
    resource_->setRoute("GET", "/b", FakeHttpResponse{.status = 401, .delay = 20ms});
    auto a = client_->get(resource_->url("/a"));
    auto b = client_->get(resource_->url("/b"));
    QCOMPARE(awaitTask(std::move(a)).statusCode, 401);
    QCOMPARE(awaitTask(std::move(b)).statusCode, 401);
    QCOMPARE(resource_->requests("/a").size(), 1);
    QCOMPARE(resource_->requests("/b").size(), 2);
    QCOMPARE(refreshes(), 2);
    QVERIFY(repository_->isAuthenticated());
  }

  void withoutTokenNothingIsSent() {
    awaitTask(repository_->logout());
    resource_->setRoute("GET", "/items", answers({200}));
    const auto error = test::thrownBy<std::runtime_error>(client_->get(resource_->url("/items")));
    QVERIFY(error);
    QCOMPARE(QString::fromUtf8(error->what()), QStringLiteral("No auth token"));
    QVERIFY(resource_->requests().isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestAuthorizedHttpClient)
#include "tst_authorized_http_client.moc"
